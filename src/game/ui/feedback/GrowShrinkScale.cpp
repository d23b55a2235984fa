#include "base/Numbers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Runtime.h"

namespace tarnwick {

// Makes its object swell and shrink for ever.
class GrowShrinkScale : public Component {
    void UpdateView() override { object.SetScale(Lerp(lowerScale, upperScale, PingPong(Time::Now() * growSpeed))); }

    const float growSpeed = Setting("growSpeed", 1.f);
    const float lowerScale = Setting("lowerScale", 0.8f);
    const float upperScale = Setting("upperScale", 1.2f);
};

REGISTER_COMPONENT(GrowShrinkScale);

}  // namespace tarnwick
