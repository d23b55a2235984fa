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
    Vec2 initialPosition;
};

}  // namespace tarnwick
