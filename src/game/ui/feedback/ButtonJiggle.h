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

    bool clockwise = false;
    double waitUntil = 0;
};

}  // namespace tarnwick
