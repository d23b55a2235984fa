/*
 * Blends the object's background from one colour to another and deactivates the object when
 * nothing is left to do. A fade out and in is run as two fades: when the first ends, Update starts
 * the reverse one and calls the callback at that turn. Requests that come before the turn are
 * queued and start after the running fades.
 */
#include "game/ui/feedback/TransitionFader.h"

#include "engine/scene/Runtime.h"

namespace tarnwick {

REGISTER_COMPONENT(TransitionFader);

void TransitionFader::StartFade(Color startColor, Color endColor, float seconds) {
    object.SetActive(true);
    object.SetBackground(startColor);
    initialColor = startColor;
    targetColor = endColor;
    fadeDuration = seconds;
    fadeStartTime = Time::Now();
}

void TransitionFader::StartFadeOutAndIn(Color startColor, Color endColor, float seconds, Action method) {
    // The flag holds only until the turn, so a request made on the way back replaces that fade at
    // once.
    if (shouldFadeBack) return waiting.push_back({startColor, endColor, seconds, std::move(method)});
    shouldFadeBack = true;
    methodToInvoke = std::move(method);
    StartFade(startColor, endColor, seconds);
}

void TransitionFader::Update() {
    const auto progress = static_cast<float>((Time::Now() - fadeStartTime) / fadeDuration);
    if (progress < 1) {
        object.SetBackground(Lerp(initialColor, targetColor, progress));
    } else if (std::exchange(shouldFadeBack, false)) {
        // Turned round first, so that the callback may start a fade of its own.
        StartFade(targetColor, initialColor, fadeDuration);
        // Taken out of the member before the call, because the callback may store a new one
        // through StartFadeOutAndIn.
        if (const Action method = std::exchange(methodToInvoke, {})) method();
    } else if (!waiting.empty()) {
        Waiting next = std::move(waiting.front());
        waiting.pop_front();
        StartFadeOutAndIn(next.startColor, next.endColor, next.seconds, std::move(next.method));
    } else {
        object.SetActive(false);
    }
}

}  // namespace tarnwick
