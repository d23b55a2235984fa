/*
 * Adds to an object's scene attributes those that concern being tapped or being disabled.
 */
#include "engine/widgets/Control.h"

#include "engine/scene/Attributes.h"

namespace tarnwick {

void Control::Configure(Attributes& attributes) {
    blocks = true;
    Object::Configure(attributes);
    attributes.Read("interactable", interactable);
    attributes.Read("disabledTint", disabledTint);
}

}  // namespace tarnwick
