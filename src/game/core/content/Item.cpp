/*
 * Derives an item's price, timer, caps and combat statistics from its tier, slot, skill and
 * upgrade level. Little is stored per item: the definition supplies the inputs, while the cloud
 * variables, the player's record, the guild and prestige supply what changes during play. Those
 * managers are reached through their instances, so they must exist before the methods that use
 * them are called. The upgrade tables are built once and need none of them.
 */
#include "game/core/content/Item.h"

#include <algorithm>
#include <cmath>

#include "base/Numbers.h"
#include "game/core/content/Formulas.h"
#include "game/core/content/ItemDatabase.h"
#include "game/core/player/PlayerManager.h"
#include "game/core/startup/CloudVariablesManager.h"
#include "game/progression/prestige/PrestigeManager.h"
#include "game/social/guild/GuildManager.h"

namespace tarnwick {

namespace {

using SkillsList::Skills;

constexpr double kCapeShardSeconds = 86400;
constexpr int kHighestCapeTier = 5;

const CloudVariables& Cloud() { return CloudVariablesManager::instance->cloudVariables; }

// The tier by which a cape's statistics scale; 0 for anything else.
int CapeTier(const Item& item) {
    // A cape above the highest tier counts as 0 too, and so adds no statistics.
    return item.slotType == Item::SlotType::Cape && item.itemTier <= kHighestCapeTier ? item.itemTier : 0;
}

// Every upgrade consumes two pieces of the tier below, themselves upgraded that far, on top of the row's own cost.
template <typename OwnCost>
constexpr Item::UpgradeTable BuildUpgradeTable(OwnCost ownCost) {
    // Rows must be filled upwards, since each one reads the row before it.
    Item::UpgradeTable table{};
    for (size_t row = 0; row < table.size(); ++row) {
        double below = 0;
        for (size_t level = 0; level < table[row].size(); ++level) {
            // Runs over the levels of the tier below, up to and including this one. With base
            // items, row 0 is all 1, so row 1 reads 2, 4, 6, 8, 10, and row 2 starts 4, 12.
            if (row > 0) below += table[row - 1][level];
            table[row][level] = ownCost(row) + 2 * below;
        }
    }
    return table;
}

}  // namespace

const Item::UpgradeTable Item::upgradeBaseItemAmounts = BuildUpgradeTable([](size_t row) { return row == 0 ? 1 : 0; });
// The second row starts at 200 + 2 * 100 = 400, then 200 + 2 * 200 = 600.
const Item::UpgradeTable Item::upgradeDustAmounts = BuildUpgradeTable([](size_t row) { return 100.0 * (row + 1); });

// Relies on the order of SlotType: three melee slots, three range, three magic, then Pet and Cape,
// which have no style. A slot added out of order would get the wrong one.
CombatStyles::Styles Item::GetSlotStyle(SlotType slot) {
    if (slot == SlotType::None || slot > SlotType::MagicArmorTwo) return CombatStyles::Styles::None;
    if (slot >= SlotType::MagicWeapon) return CombatStyles::Styles::Magic;
    return slot >= SlotType::RangeWeapon ? CombatStyles::Styles::Range : CombatStyles::Styles::Melee;
}

bool Item::IsWeaponSlot(SlotType slot) {
    return slot == SlotType::MeleeWeapon || slot == SlotType::RangeWeapon || slot == SlotType::MagicWeapon;
}

bool Item::IsArmorSlot(SlotType slot) {
    return GetSlotStyle(slot) != CombatStyles::Styles::None && !IsWeaponSlot(slot);
}

// Doubles with each tier from 10 at tier 2, so tier 5 needs 10 * 2^3 = 80.
double Item::GetRequiredLevel(int tier) { return tier <= 1 ? 1 : std::ldexp(10, tier - 2); }

double Item::GetRequiredLevel() const { return GetRequiredLevel(itemTier); }

// An ordinary item doubles with each tier: 10 at tier 1, 40 at tier 3. Types other than these two
// take no time.
double Item::GetTimer() const {
    if (itemType == ItemType::Default) return std::ldexp(10, itemTier - 1);
    return itemType == ItemType::CapeShard ? kCapeShardSeconds : 0;
}

double Item::GetExperience() const { return Cloud().skillingItemXp * itemTier; }

double Item::GetPrice() const {
    if (skill == Skills::None) return 0;
    if (skill == Skills::Slayer) return Cloud().SlayerItemPrice(itemTier);
    const double resourcePrice = Cloud().SkillingItemPrice(itemTier);
    if (SkillsList::IsGathering(skill)) return resourcePrice;
    // True for whatever an artisan skill makes to be equipped, so armour gets the fourfold price
    // as well.
    const bool weapon = SkillsList::IsArtisan(skill) && consumptionType == ConsumptionType::Equip;
    return (weapon ? 4 : 2) * resourcePrice;
}

// An upgrade level of 2 sells for three times the price.
double Item::GetSellPrice() const { return GetPrice() * (upgradeLevel + 1); }

double Item::GetUniqueAmount() const {
    // The cap is the player's level, whatever uniqueAmount says. Experience between 0 and 1 gives
    // level -1, which would read as kNoCap, so it is held at 0.
    if (this == ItemDatabase::instance->talentPrism)
        return std::max(0.0, Formulas::GetPlayerLevel(PlayerManager::instance->player.playerXp));
    if (this == ItemDatabase::instance->guildEnergy)
        return uniqueAmount + GuildManager::instance->GetTalentRank(GuildTalent::EnergyCap);
    return uniqueAmount;
}

bool Item::IsUniqueCapped() const {
    const double cap = GetUniqueAmount();
    // A cap of 0 is still a cap, and is reached with none held.
    return cap > kNoCap && PlayerManager::instance->GetItemCount(*this) >= cap;
}

double Item::GetPersistentAmount() const {
    if (itemType != ItemType::CapeShardRecipe) return persistentAmount;
    const PlayerManager& manager = *PlayerManager::instance;
    // The cape being pursued decides the cap, or the current one when none is. Cape 3 allows 1 + 2
    // + 3 = 6.
    const int pursued = manager.player.capePursuing;
    return Formulas::GetCapeShardPersistentCount(pursued > 0 ? pursued : manager.GetCurrentCape());
}

// A tier 3 weapon at upgrade level 2 gives 300 + 100 = 400, and a tier 3 cape gives 60. Other
// slots get 0 through CapeTier.
int Item::GetAttackStat() const {
    return IsWeaponSlot(slotType) ? 100 * itemTier + 50 * upgradeLevel : 20 * CapeTier(*this);
}

int Item::GetAccuracyStat() const {
    if (!IsArmorSlot(slotType)) return 20 * CapeTier(*this);
    // Tier 1 is set apart because the formula would give it 0. Tiers 2 and 3 start at 50 and 100.
    return (itemTier == 1 ? 25 : 50 * itemTier - 50) + 25 * upgradeLevel;
}

int Item::GetCriticalChanceStat() const { return IsWeaponSlot(slotType) ? itemTier : 2 * CapeTier(*this); }

int Item::GetDefenceStat() const { return IsArmorSlot(slotType) ? itemTier : 2 * CapeTier(*this); }

double Item::GetGrantAmount() const {
    // The boost is a fraction of the amount: 100 with a boost of 0.25 grants 125.
    return RoundToEven(grantAmount + grantAmount * PrestigeManager::GetPearlBoost());
}

// Without a "+", find gives npos and substr returns the whole id.
std::string Item::GetRawId() const { return itemId.substr(0, itemId.find('+')); }

}  // namespace tarnwick
