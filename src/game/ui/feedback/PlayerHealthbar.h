#pragma once

#include "base/Changed.h"
#include "game/ui/feedback/ProgressBar.h"

namespace tarnwick {

// The hero's hit points, with any temporary and shield points in green. The setting `brief` leaves out the maximum and
// the percentage.
class PlayerHealthbar : public ProgressBar {
    void UpdateView() override;

    const bool brief = Setting("brief", false);
    Changed<float, float, float> shown;
};

}  // namespace tarnwick
