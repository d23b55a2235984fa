#pragma once

#include "engine/widgets/Widgets.h"

namespace tarnwick {

// Repeats the click of its button for as long as a finger rests on it.
class HoldButton : public Component {
public:
    bool holdAction = Setting("holdAction", false);

private:
    void Awake() override { button.OnPress(this, &HoldButton::SetButtonDown); }
    void SetButtonDown(bool state);
    void HandleHeldButton();

    Button& button = Widget<Button>();
    const float timeBeforeHeld = Setting("timeBeforeHeld", 0.5f);
    const float timeBetweenAction = Setting("timeBetweenAction", 0.1f);
    // How far the finger may slide before the repeats stop, in percent of the screen's height.
    const float moveThresholdPercent = Setting("moveThresholdPercent", 2.f);
    Vec2 initialPosition;
};

}  // namespace tarnwick
