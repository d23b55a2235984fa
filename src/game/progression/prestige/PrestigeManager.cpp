/*
 * Works out what a prestige is worth, whether the player can afford each kind and which items
 * outlive it. It changes nothing but the upgrade levels it clamps; the checks read the player's
 * current state afresh at each call. CanPrestige, CanDouble and CanTriple build on
 * GetPearlsFromPrestiging, and Keeps builds on HoarderLevelOf, which the reset uses as well.
 */
#include "game/progression/prestige/PrestigeManager.h"

#include <algorithm>
#include <cmath>

#include "base/Numbers.h"
#include "game/core/content/ItemDatabase.h"
#include "game/core/player/PlayerManager.h"
#include "game/core/startup/GameManager.h"

namespace tarnwick {
namespace {

double Held(const Item* ItemDatabase::*item) {
    return PlayerManager::instance->GetItemCount(*(ItemDatabase::instance->*item));
}

}  // namespace

REGISTER_COMPONENT(PrestigeManager);

int Player::*PrestigeManager::HoarderLevelOf(const Item& item) {
    // Equipment is decided by slot alone: a piece with a gathering or artisan skill does not reach
    // the skill tests, and one in neither kind of slot belongs to no category.
    if (item.consumptionType == Item::ConsumptionType::Equip) {
        if (Item::IsWeaponSlot(item.slotType)) return &Player::prestigeWeaponLevel;
        return Item::IsArmorSlot(item.slotType) ? &Player::prestigeArmorLevel : nullptr;
    }
    if (SkillsList::IsGathering(item.skill)) return &Player::prestigeResourceLevel;
    if (SkillsList::IsArtisan(item.skill)) return &Player::prestigeMaterialLevel;
    const bool food = item.consumptionType == Item::ConsumptionType::Eat && item.skill == SkillsList::Skills::Cooking;
    return food ? &Player::prestigeFoodLevel : nullptr;
}

void PrestigeManager::ValidateLevels() {
    Player& player = PlayerManager::instance->player;
    for (int* level : {&player.prestigeWeaponLevel, &player.prestigeArmorLevel, &player.prestigeResourceLevel,
                       &player.prestigeMaterialLevel, &player.prestigeFoodLevel, &player.prestigePearlLevel}) {
        *level = std::min(*level, kMaxUpgradeLevel);
    }
}

bool PrestigeManager::IsUnlocked() {
    const PlayerManager& manager = *PlayerManager::instance;
    return manager.player.prestiges > 0 || manager.GetTotalLevel() >= kUnlockLevel;
}

double PrestigeManager::GetPearlsFromPrestiging(int multiplier) {
    const PlayerManager& manager = *PlayerManager::instance;
    const double total = manager.GetTotalLevel();
    const double pearls = std::floor(total * total / 1000);
    const double enchanted = pearls + pearls * Enchant::GetActiveModifier(Enchant::Prestigious) * 0.01f;
    // A total level of 250 gives floor(62.5) = 62 pearls before bonuses. Rounding comes before the
    // multiplier, so without bonuses a triple prestige pays exactly 3 * 62 = 186.
    return RoundToEven(manager.GetTalentBonus(Talent::PrestigePearls, pearls) + enchanted) * multiplier;
}

bool PrestigeManager::HasAllPearls() {
    return Held(&ItemDatabase::prestigePearls) >= GameManager::instance->maxPrestigePearls;
}

bool PrestigeManager::HasDoubleToken() { return Held(&ItemDatabase::doublePrestigeToken) >= 1; }

bool PrestigeManager::CanPrestige() { return GetPearlsFromPrestiging(1) > 0 || HasAllPearls(); }

bool PrestigeManager::CanDouble() {
    const bool paid = HasDoubleToken() || Held(&ItemDatabase::platinum) >= kCostToDouble;
    // With a yield of 0 doubling gives 0 as well, so the comparison refuses it.
    return paid && GetPearlsFromPrestiging(2) > GetPearlsFromPrestiging(1);
}

bool PrestigeManager::CanTriple() {
    return Held(&ItemDatabase::platinum) >= kCostToTriple && GetPearlsFromPrestiging(3) > GetPearlsFromPrestiging(2);
}

bool PrestigeManager::Keeps(const Item& item) {
    if (item.permanent) return true;
    const auto level = HoarderLevelOf(item);
    // Level 0 keeps tier 1 and level 3 keeps tiers 1 to 4; a tier below 1 is not kept this way.
    return level && item.itemTier >= 1 && item.itemTier - 1 <= PlayerManager::instance->player.*level;
}

}  // namespace tarnwick
