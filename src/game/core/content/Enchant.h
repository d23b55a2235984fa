#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/graphics/Color.h"
#include "engine/graphics/Sprite.h"

namespace tarnwick {

struct Item;

// A bonus that is raised through ranks and applied to one worn piece: a passive one on armour, an ability on a weapon.
struct Enchant {
    enum class EnchantType { Armor, Weapon };

    // What an ability shows and sounds like.
    struct Effect {
        enum class SpawnParent { Player, Monster };

        // The path of a sheet.
        std::string animation;
        SpawnParent animationParent = SpawnParent::Player;
        AudioClip soundEffect;
    };

    static constexpr int kMaxRank = 5;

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
    // Ids of the weapon enchants
    static constexpr const char* Absorption = "10";
    static constexpr const char* BalancedAttack = "11";
    static constexpr const char* ChargedAttack = "12";
    static constexpr const char* EarthenShield = "13";
    static constexpr const char* Expedient = "14";
    static constexpr const char* ExplodingStrikes = "15";
    static constexpr const char* FrenziedStrikes = "16";
    static constexpr const char* HealingWaters = "17";
    static constexpr const char* Restoration = "18";
    static constexpr const char* StageJump = "19";

    // The bonus in effect, which is 0 unless the enchant sits on a worn piece.
    float GetActiveModifier() const;
    static float GetActiveModifier(const std::string& enchantId);

    int GetRank() const;
    bool IsMaxed() const { return GetRank() >= kMaxRank; }
    // There is a next rank, and its materials are held.
    bool CanUpgrade() const;
    const Item* GetEnchantedItem() const;
    float GetModifier(int rank) const { return enchantModifier * static_cast<float>(rank); }
    float GetModifier() const { return GetModifier(GetRank()); }
    // What a piece of that tier adds to the bonus.
    float GetGearModifier(int tier) const;
    float GetMaterialAmountToUpgrade(const Item& material) const;
    // In gold; 0 without a piece.
    float GetCostToApply(const Item* equipment) const;
    // With that rank's bonus, which leaves out the gear's share, in the colour.
    std::string GetDescription(int rank, Color bonusColor) const;

    std::string enchantId;
    std::string enchantName;
    std::string description;
    Sprite enchantSprite;
    Color color;
    EnchantType enchantType = EnchantType::Armor;
    std::vector<const Item*> enchantRequiredMaterials;
    float enchantModifier = 0;
    float enchantGearModifier = 0;
    bool enchantWholeNumberBonus = false;
    std::string enchantBonusTag;
    bool enchantPercentageTag = false;

    // Leeching only: the percentage of hits that leech.
    float chance = 0;
    // Abilities only. One that lasts no set number of seconds ends by itself.
    float activeTime = 0;
    Effect activationEffect;
    Effect unleashEffect;
};

}  // namespace tarnwick
