#include "game/core/ObjectManager.h"

namespace tarnwick {

REGISTER_COMPONENT(ObjectManager);

}  // namespace tarnwick
