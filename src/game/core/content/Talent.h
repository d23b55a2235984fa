#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/Sprite.h"

namespace tarnwick {

// A permanent bonus bought rank by rank with talent prisms. Each rule that it affects reads the rank by id.
struct Talent {
    enum class Tree { SKILLER, MERCHANT, COMBATANT, TAMER };
    static constexpr std::string_view kTreeNames[] = {"Skiller", "Merchant", "Combatant", "Tamer"};

    // Ids
    static constexpr const char* NodeRush = "0";
    static constexpr const char* ActiveSkillXp = "1";
    static constexpr const char* OfflineSkillXp = "2";
    static constexpr const char* ActiveYield = "3";
    static constexpr const char* OfflineYield = "4";
    static constexpr const char* CacheFinds = "5";
    static constexpr const char* ToolSpeed = "6";
    static constexpr const char* TicketDiscount = "7";
    static constexpr const char* DropChance = "8";
    static constexpr const char* DropAmount = "9";
    static constexpr const char* ScrapDust = "10";
    static constexpr const char* ToolDiscount = "11";
    static constexpr const char* StoreDiscount = "12";
    static constexpr const char* PrestigePearls = "13";
    static constexpr const char* SellPrice = "14";
    static constexpr const char* FoodHealing = "15";
    static constexpr const char* HealAfterWin = "16";
    static constexpr const char* SlayerXp = "17";
    static constexpr const char* BossDiscount = "18";
    static constexpr const char* MeleeDamage = "19";
    static constexpr const char* RangeDamage = "20";
    static constexpr const char* MagicDamage = "21";
    static constexpr const char* ExtraAbilityUse = "22";
    static constexpr const char* OfflineTime = "23";
    static constexpr const char* MissionRewards = "24";
    static constexpr const char* MissionSpeed = "25";
    static constexpr const char* PetDamage = "26";
    static constexpr const char* PetAttackRate = "27";

    // What one rank of most talents adds to its quantity, or takes off its price.
    static constexpr double kSharePerRank = 0.25;

    // Whether every required talent has a rank.
    bool CanPurchase() const;
    // In prisms: one, and one more for each rank bought in the same tree.
    int GetPrice() const;

    std::string name;
    std::string id;
    std::string description;
    Sprite sprite;
    int maxRank = 0;
    Tree tree = Tree::SKILLER;
    std::vector<const Talent*> requiredTalents;
};

}  // namespace tarnwick
