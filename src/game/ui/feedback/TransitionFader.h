#pragma once

#include "engine/scene/Component.h"

namespace tarnwick {

// The full-screen fade that hides a change of scene. It takes every tap while it runs.
class TransitionFader : public Component, public Single<TransitionFader> {
public:
    // One way, over that many seconds.
    void StartFade(Color startColor, Color endColor, float seconds);
    // There and back, running `method` once while the screen is covered.
    void StartFadeOutAndIn(Color startColor, Color endColor, float seconds, Action method);

private:
    void Update() override;

    bool shouldFadeBack = false;
    double fadeStartTime = 0;
    float fadeDuration = 1;
    Color initialColor;
    Color targetColor;
    Action methodToInvoke;
};

}  // namespace tarnwick
