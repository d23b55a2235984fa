#pragma once

#include <string>
#include <vector>

#include "engine/graphics/Sprite.h"

namespace tarnwick {

struct Item;

// A bonus that is raised through ranks and applied to one worn piece: a passive one on armour, an ability on a weapon.
struct Enchant {
    enum class EnchantType { Armor, Weapon };

    std::string enchantId;
    std::string enchantName;
    Sprite enchantSprite;
    EnchantType enchantType = EnchantType::Armor;
    std::vector<const Item*> enchantRequiredMaterials;
    float enchantModifier = 0;
    float enchantGearModifier = 0;
    bool enchantWholeNumberBonus = false;
    std::string enchantBonusTag;
    bool enchantPercentageTag = false;
};

}  // namespace tarnwick
