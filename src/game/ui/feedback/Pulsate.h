#pragma once

#include "engine/scene/Component.h"

namespace tarnwick {

// Fades its object, with the texts and pictures in it, to half and back every two seconds.
class Pulsate : public Component {
public:
    bool pulsate = Setting("pulsate", true);

private:
    void UpdateView() override;
};

}  // namespace tarnwick
