#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/core/content/SkillsList.h"

namespace tarnwick {

// What resource nodes and stage cards share: each is unlocked once, and can then be automated.
class SkillElementObject : public Component {
public:
    // Its name in the record's lists of what is unlocked and automated.
    virtual std::string Key() const = 0;
    // It belongs to that skill, is still locked, and the skill is high enough.
    virtual bool CanBeUnlockedIn(SkillsList::Skills skill) const = 0;

    // For its AutoHarvestToggle: whether a tap counts yet, and what one does while the automation is locked.
    virtual bool AutoToggleUsable() const = 0;
    virtual void ExplainLockedAuto() = 0;

    bool elementUnlocked = false;
    bool autoUnlocked = false;
};

}  // namespace tarnwick
