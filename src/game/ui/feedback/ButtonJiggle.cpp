#include "game/ui/feedback/ButtonJiggle.h"

#include <algorithm>

#include "base/Numbers.h"
#include "engine/scene/Runtime.h"

namespace tarnwick {
namespace {

// Angles are in degrees.
constexpr float kRotationSpeed = 140;
constexpr float kRotationStopAngle = 12;
constexpr float kSettlingRate = 12;
constexpr float kSettledAngle = 0.1f;
constexpr double kWaitTime = 2;

}  // namespace

REGISTER_COMPONENT(ButtonJiggle);

void ButtonJiggle::Rest() { waitUntil = Time::Now() + kWaitTime; }

void ButtonJiggle::UpdateView() {
    const auto seconds = static_cast<float>(Time::Delta());
    float angle = object.Rotation();
    if (!jiggle || Time::Now() < waitUntil) {
        angle = 0;
        clockwise = false;
    } else if (clockwise) {
        angle = std::min(angle + kRotationSpeed * seconds, kRotationStopAngle);
        clockwise = angle < kRotationStopAngle;
    } else if (angle > 0) {
        angle = Lerp(angle, 0, seconds * kSettlingRate);
        if (angle < kSettledAngle) Rest();
    } else {
        angle = std::max(angle - kRotationSpeed * seconds, -kRotationStopAngle);
        clockwise = angle <= -kRotationStopAngle;
    }
    object.SetRotation(angle);
}

}  // namespace tarnwick
