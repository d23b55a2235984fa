#include "game/core/ObjectManager.h"

#include "game/activities/skilling/ResourceObject.h"

namespace tarnwick {

REGISTER_COMPONENT(ObjectManager);

ResourceObject* ObjectManager::GetResourceObject(const Item& item) const {
    for (ResourceObject* node : resourceObjects) {
        if (&node->GetItem() == &item) return node;
    }
    return nullptr;
}

}  // namespace tarnwick
