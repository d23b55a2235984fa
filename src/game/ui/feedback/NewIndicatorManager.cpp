/*
 * Uses the badge itself as the record of whether an object is marked: adding and removing both
 * look for it by id among the direct children, so no other state is kept.
 */
#include "game/ui/feedback/NewIndicatorManager.h"

#include "engine/scene/Component.h"

namespace tarnwick::NewIndicatorManager {
namespace {

constexpr std::string_view kBadge = "NewIndicator";

Object* BadgeOf(const Object& object) {
    for (int i = object.ChildCount() - 1; i >= 0; --i) {
        if (object.Child(i).Id() == kBadge) return &object.Child(i);
    }
    return nullptr;
}

}  // namespace

void IndicateObject(Object& object) {
    if (!BadgeOf(object)) Instantiate(kBadge, object);
}

void RemoveIndicator(Object& object) {
    if (Object* badge = BadgeOf(object)) badge->Destroy();
}

}  // namespace tarnwick::NewIndicatorManager
