#pragma once

#include "base/Changed.h"
#include "game/core/content/SkillsList.h"
#include "game/ui/feedback/ProgressBar.h"

namespace tarnwick {

// How far a skill is from its next level or, by the player's setting, from the best level that it had before a
// prestige.
class ExperienceBar : public ProgressBar {
public:
    void SetSkill(SkillsList::Skills value);

private:
    void UpdateView() override;
    void UpdateHighest();
    void UpdateCurrent();

    SkillsList::Skills skill = SkillsList::Skills::Woodcutting;
    Changed<double, double, bool, bool> shown;
};

}  // namespace tarnwick
