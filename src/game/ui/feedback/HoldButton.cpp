#include "game/ui/feedback/HoldButton.h"

#include <cmath>

namespace tarnwick {
namespace {

constexpr double kTimeBeforeHeld = 0.5;
constexpr double kTimeBetweenAction = 0.1;
// As a share of the screen's height.
constexpr float kMoveThreshold = 0.02f;

}  // namespace

REGISTER_COMPONENT(HoldButton);

void HoldButton::SetButtonDown(bool state) {
    CancelInvoke();
    if (!state || !holdAction) return;
    initialPosition = Input::PointerPosition();
    InvokeRepeating(&HoldButton::HandleHeldButton, kTimeBeforeHeld, kTimeBetweenAction);
}

void HoldButton::HandleHeldButton() {
    const Vec2 moved = Input::PointerPosition() - initialPosition;
    const float threshold = Screen::Size().y * kMoveThreshold;
    if (std::abs(moved.x) > threshold || std::abs(moved.y) > threshold) CancelInvoke();
    if (button.IsInteractable()) button.Click();
}

}  // namespace tarnwick
