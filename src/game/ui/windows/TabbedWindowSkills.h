#pragma once

#include "game/core/content/SkillsList.h"
#include "game/ui/windows/TabbedWindow.h"

namespace tarnwick {

// The nine skill panes, in the order of the skills.
class TabbedWindowSkills : public TabbedWindow, public Single<TabbedWindowSkills> {
public:
    TabbedWindowSkills() { ShowOnly(0); }

    static int PaneOf(SkillsList::Skills skill) { return static_cast<int>(skill) - 1; }
    SkillsList::Skills CurrentSkill() const { return static_cast<SkillsList::Skills>(CurrentPaneIndex() + 1); }
    bool ContentPaneActive(SkillsList::Skills skill) const { return IsPaneShown(PaneOf(skill)); }
};

}  // namespace tarnwick
