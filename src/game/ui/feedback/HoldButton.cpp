/*
 * Starts a repeating timer when the button is pressed and cancels it on release; each tick clicks
 * the button if it is interactable.
 */
#include "game/ui/feedback/HoldButton.h"

#include <cmath>

namespace tarnwick {

REGISTER_COMPONENT(HoldButton);

void HoldButton::SetButtonDown(bool state) {
    CancelInvoke();
    if (!state || !holdAction) return;
    initialPosition = Input::PointerPosition();
    InvokeRepeating(&HoldButton::HandleHeldButton, timeBeforeHeld, timeBetweenAction);
}

void HoldButton::HandleHeldButton() {
    const Vec2 currentPosition = Input::PointerPosition();
    const Vec2 moved = currentPosition - initialPosition;
    // The height sets the limit for both axes: 2 percent of a screen 1000 high is 20.
    const float moveThreshold = Screen::Size().y * moveThresholdPercent * 0.01f;
    if (std::abs(moved.x) > moveThreshold || std::abs(moved.y) > moveThreshold) CancelInvoke();
    if (button.IsInteractable()) button.Click();
}

}  // namespace tarnwick
