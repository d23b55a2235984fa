#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/core/content/Item.h"

namespace tarnwick {

class AbilityButton;
class ResourceObject;
class SlayerSkillPane;
class StageObject;
class WeaponEnchant;
struct Enchant;

// Where one part of the game finds the cards, panes and rows of another. It stands last in the scene, so it wakes after
// the screens have built them.
class ObjectManager : public Component, public Single<ObjectManager> {
public:
    // Each node adds itself as its pane sets it up.
    std::vector<ResourceObject*> resourceObjects;
    // Null when the item has no node.
    ResourceObject* GetResourceObject(const Item& item) const;

    std::vector<StageObject*> stageObjects;
    // Null when no stage has that name.
    StageObject* GetStageObjectByName(std::string_view name) const;
    SlayerSkillPane& GetSlayerSkillContentPane() const { return *slayerSkillContentPane; }
    // One for each of the two fight screens.
    std::vector<AbilityButton*> GetAbilityButtons(Item::SlotType slotType) const;

    std::vector<WeaponEnchant*> weaponEnchants;
    // Null for anything but a weapon enchant.
    WeaponEnchant* GetWeaponEnchant(const Enchant* enchant) const;

private:
    void Awake() override;

    // Those of that kind below `parent` that are active now, in hierarchy order.
    template <class T>
    static std::vector<T*> Gather(Object& parent = SceneRoot()) {
        std::vector<T*> all = parent.FindAll<T>();
        std::erase_if(all, [](const T* each) { return !each->object.IsActiveInHierarchy(); });
        return all;
    }

    SlayerSkillPane* slayerSkillContentPane = nullptr;
    std::vector<AbilityButton*> abilityButtons;
};

}  // namespace tarnwick
