#pragma once

#include <string>
#include <vector>

#include "engine/graphics/Sprite.h"

namespace tarnwick {

struct Item;

// A bonus that is raised through ranks and applied to one worn piece: a passive one on armour, an ability on a weapon.
struct Enchant {
    enum class EnchantType { Armor, Weapon };

    // Ids of the armour enchants
    static constexpr const char* Accurate = "0";
    static constexpr const char* Attacking = "1";
    static constexpr const char* Bountiful = "2";
    static constexpr const char* Defending = "3";
    static constexpr const char* Hastening = "4";
    static constexpr const char* Leeching = "5";
    static constexpr const char* Looting = "6";
    static constexpr const char* Prestigious = "7";
    static constexpr const char* Resourceful = "8";
    static constexpr const char* Scavenging = "9";

    // The bonus in effect, which is 0 unless the enchant sits on a worn piece.
    float GetActiveModifier() const;
    static float GetActiveModifier(const std::string& enchantId);

    int GetRank() const;
    bool IsActive() const;
    const Item* GetEnchantedItem() const;
    float GetModifier(int rank) const { return enchantModifier * static_cast<float>(rank); }
    float GetModifier() const { return GetModifier(GetRank()); }
    // What a piece of that tier adds to the bonus.
    float GetGearModifier(int tier) const;
    float GetMaterialAmountToUpgrade(const Item& material) const;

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
