/*
 * Lets the player switch an element's automation on or off. State puts the element's lock before
 * the box's own isOn, and both UpdateView and ToggleAuto go by it. Awake has to find the element
 * first, since the other methods rely on it.
 */
#include "game/activities/skilling/AutoHarvestToggle.h"

#include "game/activities/skilling/SkillElementObject.h"
#include "game/core/player/PlayerManager.h"
#include "game/ui/sound/SoundManager.h"

namespace tarnwick {

REGISTER_COMPONENT(AutoHarvestToggle);

void AutoHarvestToggle::Awake() {
    element = object.FindInParents<SkillElementObject>();
    if (!element) object.Fail("an automation toggle belongs in a node or a stage card");
    button.OnClick(this, &AutoHarvestToggle::ToggleAuto);
}

AutoHarvestToggle::ToggleState AutoHarvestToggle::State() const {
    if (!element->autoUnlocked) return ToggleState::Locked;
    return isOn ? ToggleState::Unlocked : ToggleState::Off;
}

void AutoHarvestToggle::UpdateView() {
    checkImage.SetActive(State() == ToggleState::Unlocked);
    buyImage.SetActive(State() == ToggleState::Locked);
}

void AutoHarvestToggle::ToggleAuto() {
    if (!element->AutoToggleUsable()) return;
    // A tap on a locked box explains the lock and presets isOn, but tells PlayerManager nothing.
    if (State() == ToggleState::Locked) {
        element->ExplainLockedAuto();
        // So that it runs as soon as it is unlocked.
        isOn = true;
        return;
    }
    isOn = !isOn;
    PlayerManager::instance->SetAutos(element->Key(), isOn);
    SoundManager::instance->PlayButtonSound();
}

}  // namespace tarnwick
