#pragma once

#include "engine/scene/Component.h"

namespace tarnwick {

// Draws the eye by swinging its object one way and the other, letting it settle, and resting a while.
class ButtonJiggle : public Component {
public:
    bool jiggle = Setting("jiggle", true);

private:
    void Start() override { Rest(); }
    void UpdateView() override;
    void Rest();

    // Angles are in degrees.
    const float rotationSpeed = Setting("rotationSpeed", 140.f);
    // How quickly it settles back to rest.
    const float rotationSpeed2 = Setting("rotationSpeed2", 12.f);
    const float rotationStopAngle = Setting("rotationStopAngle", 12.f);
    // Seconds of rest between wiggles.
    const float waitTime = Setting("waitTime", 2.f);
    bool clockwise = false;
    double waitUntil = 0;
};

}  // namespace tarnwick
