/*
 * Keeps a two-state button and its look in step. After building, a state change goes through
 * Switch, which stores the value, redraws, turns off the group's other toggles and only then fires
 * the event.
 */
#include "engine/widgets/Toggle.h"

#include "engine/scene/Component.h"

namespace tarnwick {

void Toggle::Configure(Attributes& attributes) {
    Button::Configure(attributes);
    attributes.Read("on", on);
    if (Color color; attributes.Read("onBackground", color)) onBackground = color;
    // Taken after Button::Configure, so that switching off brings back the background configured
    // for the element.
    offBackground = Background();
}

void Toggle::OnBuilt() {
    Button::OnBuilt();
    ShowState();
}

void Toggle::Click() {
    if (!on || !FindInParents<ToggleGroup>()) SetOn(!on);
    Button::Click();
}

void Toggle::Switch(bool value, bool notify) {
    if (on == value) return;
    on = value;
    ShowState();
    // Only turning on looks for the group, so the nested Switch(false) calls go no deeper.
    if (ToggleGroup* group = on ? FindInParents<ToggleGroup>() : nullptr) {
        for (Toggle* other : group->FindAll<Toggle>()) {
            if (other != this) other->Switch(false, notify);
        }
    }
    if (notify) changed.Fire(on);
}

void Toggle::ShowState() {
    if (onBackground) SetBackground(on ? *onBackground : offBackground);
    if (Object* checked = Find("checked")) checked->SetActive(on);
    if (Object* unchecked = Find("unchecked")) unchecked->SetActive(!on);
}

}  // namespace tarnwick
