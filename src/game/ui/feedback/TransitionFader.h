#pragma once

#include <deque>

#include "engine/scene/Component.h"

namespace tarnwick {

// The full-screen fade that hides a change of scene. It takes every tap while it runs.
class TransitionFader : public Component, public Single<TransitionFader> {
public:
    // One way, over that many seconds.
    void StartFade(Color startColor, Color endColor, float seconds);
    // There and back, running `method` once while the screen is covered. One asked for while another still has its
    // method to run waits until that one has come back, so that every method runs, in the order asked.
    void StartFadeOutAndIn(Color startColor, Color endColor, float seconds, Action method);

private:
    struct Waiting {
        Color startColor;
        Color endColor;
        float seconds;
        Action method;
    };

    void Update() override;

    bool shouldFadeBack = false;
    double fadeStartTime = 0;
    float fadeDuration = 1;
    Color initialColor;
    Color targetColor;
    Action methodToInvoke;
    std::deque<Waiting> waiting;
};

}  // namespace tarnwick
