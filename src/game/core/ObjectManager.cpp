/*
 * Finds objects that other screens have built. Awake takes its lists once, so an object that is
 * inactive or not yet built at that moment stays out of them, while resource nodes arrive through
 * their own public list. The lookups walk these lists and give the first match.
 */
#include "game/core/ObjectManager.h"

#include "game/activities/combat/AbilityButton.h"
#include "game/activities/combat/SlayerSkillPane.h"
#include "game/activities/combat/StageObject.h"
#include "game/activities/skilling/ResourceObject.h"
#include "game/hero/enchants/WeaponEnchant.h"

namespace tarnwick {

REGISTER_COMPONENT(ObjectManager);

void ObjectManager::Awake() {
    stageObjects = Gather<StageObject>();
    slayerSkillContentPane = SceneRoot().FindFirst<SlayerSkillPane>();
    abilityButtons = Gather<AbilityButton>();
    weaponEnchants = Gather<WeaponEnchant>();
}

StageObject* ObjectManager::GetStageObjectByName(std::string_view name) const {
    for (StageObject* card : stageObjects) {
        if (card->stage.stageName == name) return card;
    }
    return nullptr;
}

std::vector<AbilityButton*> ObjectManager::GetAbilityButtons(Item::SlotType slotType) const {
    // Filters a copy, because the member list must keep the buttons of the other slot types for
    // later calls.
    std::vector<AbilityButton*> buttons = abilityButtons;
    std::erase_if(buttons, [=](const AbilityButton* button) { return button->slotType != slotType; });
    return buttons;
}

WeaponEnchant* ObjectManager::GetWeaponEnchant(const Enchant* enchant) const {
    for (WeaponEnchant* ability : weaponEnchants) {
        if (&ability->enchant == enchant) return ability;
    }
    return nullptr;
}

ResourceObject* ObjectManager::GetResourceObject(const Item& item) const {
    for (ResourceObject* node : resourceObjects) {
        // Compares addresses, not contents, so a copy of an item finds no node.
        if (&node->GetItem() == &item) return node;
    }
    return nullptr;
}

}  // namespace tarnwick
