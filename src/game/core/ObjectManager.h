#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace tarnwick {

class ResourceObject;
struct Item;

// Where one part of the game finds the cards, panes and rows of another. It stands last in the scene, so it wakes after
// the screens have built them.
class ObjectManager : public Component, public Single<ObjectManager> {
public:
    // Each node adds itself as its pane sets it up.
    std::vector<ResourceObject*> resourceObjects;
    // Null when the item has no node.
    ResourceObject* GetResourceObject(const Item& item) const;

private:
    // Those of that kind below `parent` that are active now, in hierarchy order.
    template <class T>
    static std::vector<T*> Gather(Object& parent = SceneRoot()) {
        std::vector<T*> all = parent.FindAll<T>();
        std::erase_if(all, [](const T* each) { return !each->object.IsActiveInHierarchy(); });
        return all;
    }
};

}  // namespace tarnwick
