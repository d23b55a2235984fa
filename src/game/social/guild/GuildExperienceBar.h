#pragma once

#include "base/Changed.h"
#include "game/ui/feedback/ProgressBar.h"

namespace tarnwick {

// The guild's level, and how far it is from the next.
class GuildExperienceBar : public ProgressBar {
private:
    void UpdateView() override;

    Changed<int> shown;
};

}  // namespace tarnwick
