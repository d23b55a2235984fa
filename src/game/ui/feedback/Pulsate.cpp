/*
 * Derives the opacity from the clock, and restores it to 1 when pulsing is off.
 */
#include "game/ui/feedback/Pulsate.h"

#include "base/Numbers.h"
#include "engine/scene/Runtime.h"

namespace tarnwick {

REGISTER_COMPONENT(Pulsate);

void Pulsate::UpdateView() { object.SetOpacity(pulsate ? Lerp(1, 0.5f, PingPong(Time::Now())) : 1); }

}  // namespace tarnwick
