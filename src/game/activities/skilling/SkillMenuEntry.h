#pragma once

#include "engine/widgets/Widgets.h"
#include "game/activities/skilling/SkillPane.h"

namespace tarnwick {

// One skill in the skill menu: it opens the skill's pane, and its mark shows whether the skill is busy.
class SkillMenuEntry : public Component {
public:
    const SkillsList::Skills skill = SkillPane::ReadSkill(Setting<std::string>("skill"));
    // The entry closes the menu when it is used.
    const bool toggleMenu = Setting("toggleMenu", false);
    Button& button = Widget<Button>();

private:
    void Awake() override;
    void UpdateView() override;
    void HandleButton();

    Object& activityImage = Widget<Object>("activityImage");
};

}  // namespace tarnwick
