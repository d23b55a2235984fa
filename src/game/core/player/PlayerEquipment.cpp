/*
 * Moves gear between the inventory and the worn slots, and derives the combat statistics from what
 * is worn. A slot stores an item id, which GetItemInSlot turns into an Item through the database.
 * A worn piece is not part of the inventory count, so each change of a slot is paired with AddItem
 * or RemoveItem. UpdateCombatStats writes raw and boosted totals into the player; the attack and
 * accuracy getters only read them, so they are as fresh as its last run.
 */
#include <algorithm>
#include <utility>

#include "base/Numbers.h"
#include "game/core/content/ItemDatabase.h"
#include "game/core/player/PlayerFields.h"
#include "game/core/player/PlayerManager.h"

namespace tarnwick {
namespace {

using Styles = CombatStyles::Styles;

// From the first to the last.
std::array<const Item*, 5> Capes() {
    const ItemDatabase& items = *ItemDatabase::instance;
    return {items.apprenticeCape, items.journeymanCape, items.expertCape, items.masterCape, items.grandmasterCape};
}

// One statistic over the pieces of a style and the cape, or with no style over everything worn.
int SumOfWorn(const PlayerManager& manager, int (Item::*statistic)() const, Styles style = Styles::None) {
    int sum = 0;
    for (const SlotFields& slot : kSlotFields) {
        // The cape counts towards each style: one with 5 attack adds 5 to the melee, the range and
        // the magic total.
        const bool counts =
            style == Styles::None || slot.key == Item::SlotType::Cape || Item::GetSlotStyle(slot.key) == style;
        const Item* piece = counts ? manager.GetItemInSlot(slot.key) : nullptr;
        if (piece) sum += (piece->*statistic)();
    }
    return sum;
}

// Single precision on purpose: it decides which way the halves fall.
int WithPercent(int raw, float percent) {
    // A raw value of 50 with 10 percent gains 5 and gives 55.
    return SaturatingAdd(raw, RoundToInt(percent * static_cast<float>(raw) * 0.01f));
}

// The last parameter is a pointer to a member that is itself a pointer to a member: fields->*field
// picks the Player field for the style, and player.* then reads it.
int StyleStatistic(const Player& player, Styles style, int Player::*StyleFields::*field) {
    const StyleFields* fields = FieldsOf(style);
    return fields ? player.*(fields->*field) : 0;
}

}  // namespace

const Item* PlayerManager::GetItemInSlot(SlotType slot) const {
    const SlotFields* fields = FieldsOf(slot);
    // Null both for a slot without a row and for an id the database does not know.
    return fields ? ItemDatabase::instance->GetItemById(player.*fields->item) : nullptr;
}

void PlayerManager::EquipItem(const Item& item) {
    const SlotFields* slot = FieldsOf(item.slotType);
    if (!slot || GetItemCount(item) <= 0) return;
    RemoveItem(item, 1);
    // The worn piece has to be read before the slot is overwritten, or it would not return to the
    // inventory. Equipping a second copy of the worn item takes one out and puts one back. The
    // slot's enchant is not touched and so passes to the new piece.
    if (const Item* worn = GetItemInSlot(item.slotType)) AddItem(*worn, 1);
    player.*slot->item = item.itemId;
    UpdateAllInformation();
}

void PlayerManager::UnequipItem(const Item& item) {
    // Compares addresses, so the item must be the database's own object. Past this check the slot
    // is known to have a row, which is why FieldsOf is dereferenced below without a test.
    if (GetItemInSlot(item.slotType) != &item) return;
    AddItem(item, 1);
    (player.*FieldsOf(item.slotType)->item).clear();
    // Also does the refresh, so it must stay last, after the slot is cleared; for a cape it clears
    // nothing but still refreshes.
    RemoveEnchant(item.slotType);
}

void PlayerManager::UnequipAllItems() {
    for (const SlotFields& slot : kSlotFields) {
        // An id the database does not know is cleared without giving an item back.
        if (const Item* worn = GetItemInSlot(slot.key)) AddItem(*worn, 1);
        (player.*slot.item).clear();
    }
    UpdateAllInformation();
}

bool PlayerManager::HasItemEquipped(const Item& item) const {
    // A worn cape is reported as not equipped.
    return item.slotType != SlotType::Cape && GetItemInSlot(item.slotType) == &item;
}

void PlayerManager::UpdateCombatStats() {
    const float attacking = Enchant::GetActiveModifier(Enchant::Attacking);
    const float accurate = Enchant::GetActiveModifier(Enchant::Accurate);
    for (const StyleFields& style : kStyleFields) {
        // Each raw total is stored before the boosted one, which is computed from it.
        player.*style.rawAttack = SumOfWorn(*this, &Item::GetAttackStat, style.key);
        player.*style.attack = WithPercent(player.*style.rawAttack, attacking);
        player.*style.rawAccuracy = SumOfWorn(*this, &Item::GetAccuracyStat, style.key);
        player.*style.accuracy = WithPercent(player.*style.rawAccuracy, accurate);
    }
    player.defence =
        WithPercent(SumOfWorn(*this, &Item::GetDefenceStat), Enchant::GetActiveModifier(Enchant::Defending));
    player.criticalChance = SumOfWorn(*this, &Item::GetCriticalChanceStat);
    // The maximum must be set before the clamp below. A smaller pet boost can lower current HP,
    // while a larger one does not heal.
    player.maxHp = Player::kBaseHp + GetPetBoost();
    player.currentHp = std::min(player.currentHp, player.maxHp);
}

int PlayerManager::GetRawAttack(SlotType slot) const {
    return StyleStatistic(player, Item::GetSlotStyle(slot), &StyleFields::rawAttack);
}

int PlayerManager::GetRawAccuracy(SlotType slot) const {
    return StyleStatistic(player, Item::GetSlotStyle(slot), &StyleFields::rawAccuracy);
}

int PlayerManager::GetRawDefence(SlotType slot) const {
    // Defence is that of the single piece, whereas GetRawAttack and GetRawAccuracy give the total
    // for the slot's whole style.
    const Item* piece = GetItemInSlot(slot);
    return piece && slot != SlotType::Cape ? piece->GetDefenceStat() : 0;
}

int PlayerManager::GetAttack(Styles style) const { return StyleStatistic(player, style, &StyleFields::attack); }

int PlayerManager::GetAccuracy(Styles style) const { return StyleStatistic(player, style, &StyleFields::accuracy); }

int PlayerManager::GetHighestAttack() const {
    return std::max({player.meleeAttack, player.rangeAttack, player.magicAttack});
}

int PlayerManager::GetLowestAccuracy() const {
    return std::min({player.meleeAccuracy, player.rangeAccuracy, player.magicAccuracy});
}

const Item* PlayerManager::GetWeapon(Styles style) const {
    const StyleFields* fields = FieldsOf(style);
    return fields ? GetItemInSlot(fields->weaponSlot) : nullptr;
}

std::string PlayerManager::GetWeaponEffect(Styles style) const {
    const Item* weapon = GetWeapon(style);
    return weapon ? weapon->weaponEffect : "";
}

std::string PlayerManager::GetWeaponModel(Styles style) const {
    const Item* weapon = GetWeapon(style);
    if (!weapon) return "";
    return player.gender == 0 ? weapon->weaponModelMale : weapon->weaponModelFemale;
}

int PlayerManager::GetCurrentCape() const {
    const auto capes = Capes();
    // Searches from the highest cape down, so gaps do not matter: owning just the third gives 3,
    // owning none gives 0.
    int tier = static_cast<int>(capes.size());
    while (tier > 0 && GetItemCountIncludeGear(*capes[tier - 1]) <= 0) --tier;
    return tier;
}

const Item* PlayerManager::GetNextCape() const {
    const auto capes = Capes();
    const int current = GetCurrentCape();
    // Tiers count from 1 and the array from 0, so the current tier is the index of the next cape:
    // at tier 2, capes[2] is the third. Null at the top tier.
    return current < std::ssize(capes) ? capes[current] : nullptr;
}

double PlayerManager::GetLowestCapeRequirement() const { return std::min(GetLowestSkillLevel(), GetLowestToolLevel()); }

void PlayerManager::RestoreHp(int amount) {
    player.currentHp = std::min(SaturatingAdd(player.currentHp, amount), player.maxHp);
}

}  // namespace tarnwick
