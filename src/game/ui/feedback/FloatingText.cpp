#include "game/ui/feedback/FloatingText.h"

namespace tarnwick {

REGISTER_COMPONENT(FloatingText);

void FloatingText::Spawn(Object& parent, std::string_view message, Vec2 position) {
    Instantiate<FloatingText>("FloatingText", parent).Play(message, position, true);
}

void FloatingText::Play(std::string_view message, Vec2 position, bool destroy) {
    text.SetText(message);
    origin = position;
    fadeStartTime = Time::Now();
    destroyOnFinish = destroy;
    object.SetActive(true);
    Update();
    // On a timer, which also runs when the window that it is in has been closed.
    CancelInvoke();
    Invoke([this] { destroyOnFinish ? object.Destroy() : object.SetActive(false); }, fadeDuration);
}

void FloatingText::Update() {
    const auto progress = static_cast<float>((Time::Now() - fadeStartTime) / fadeDuration);
    object.SetOffset(origin + Lerp(initialOffset, finalOffset, progress));
    object.SetOpacity(1 - progress * progress);
}

}  // namespace tarnwick
