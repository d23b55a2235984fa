#include "game/ui/feedback/FloatingText.h"

namespace tarnwick {
namespace {

constexpr Vec2 kInitialOffset{0, 12};
constexpr Vec2 kFinalOffset{0, -44};
constexpr double kFadeDuration = 1;

}  // namespace

REGISTER_COMPONENT(FloatingText);

void FloatingText::Spawn(Object& parent, std::string_view message, Vec2 position) {
    Instantiate<FloatingText>("FloatingText", parent).Play(message, position, true);
}

void FloatingText::Play(std::string_view message, Vec2 position, bool destroy) {
    text.SetText(message);
    origin = position;
    fadeStartTime = Time::Now();
    object.SetActive(true);
    Update();
    // On a timer, which also runs when the window that it is in has been closed.
    CancelInvoke();
    Invoke([this, destroy] { destroy ? object.Destroy() : object.SetActive(false); }, kFadeDuration);
}

void FloatingText::Update() {
    const auto progress = static_cast<float>((Time::Now() - fadeStartTime) / kFadeDuration);
    object.SetOffset(origin + Lerp(kInitialOffset, kFinalOffset, progress));
    object.SetOpacity(1 - progress * progress);
}

}  // namespace tarnwick
