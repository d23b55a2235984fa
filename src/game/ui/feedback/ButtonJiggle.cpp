/*
 * Steps a swing in three phases: down to minus the stop angle, up to plus it, then an eased return
 * to zero that ends in a rest. The phase is read from `clockwise` and the sign of the object's
 * current angle.
 */
#include "game/ui/feedback/ButtonJiggle.h"

#include <algorithm>

#include "base/Numbers.h"
#include "engine/scene/Runtime.h"

namespace tarnwick {
namespace {

constexpr float kSettledAngle = 0.1f;

}  // namespace

REGISTER_COMPONENT(ButtonJiggle);

void ButtonJiggle::Rest() { waitUntil = Time::Now() + waitTime; }

void ButtonJiggle::UpdateView() {
    const auto seconds = static_cast<float>(Time::Delta());
    float angle = object.Rotation();
    if (!jiggle || Time::Now() < waitUntil) {
        angle = 0;
        clockwise = false;
    } else if (clockwise) {
        angle = std::min(angle + rotationSpeed * seconds, rotationStopAngle);
        clockwise = angle < rotationStopAngle;
    } else if (angle > 0) {
        angle = Lerp(angle, 0, seconds * rotationSpeed2);
        // Easing only approaches zero, so an angle under 0.1 degrees counts as settled.
        if (angle < kSettledAngle) Rest();
    } else {
        angle = std::max(angle - rotationSpeed * seconds, -rotationStopAngle);
        clockwise = angle <= -rotationStopAngle;
    }
    object.SetRotation(angle);
}

}  // namespace tarnwick
