/*
 * Keeps which enchants a player has, at which rank, and which slot each stands on. Ranks live in
 * player.enchants by enchant id, while a slot stores only the id, so the level of an applied
 * enchant is looked up in two steps through GetAppliedEnchant. Upgrading, applying and removing
 * end in UpdateAllInformation; AddEnchant and ValidateEnchantSlots change the record without that
 * call.
 */
#include <algorithm>

#include "base/Numbers.h"
#include "game/core/content/ItemDatabase.h"
#include "game/core/player/PlayerFields.h"
#include "game/core/player/PlayerManager.h"

namespace tarnwick {
namespace {

// Null for a slot that takes no enchant.
std::string Player::*EnchantField(Item::SlotType slot) {
    const SlotFields* fields = FieldsOf(slot);
    return fields ? fields->enchant : nullptr;
}

bool Fits(const Enchant& enchant, Item::SlotType slot) {
    return enchant.enchantType == Enchant::EnchantType::Weapon ? Item::IsWeaponSlot(slot) : Item::IsArmorSlot(slot);
}

}  // namespace

// Sets the rank rather than adding to it: rank 1 given to an enchant at rank 5 leaves it at 1.
void PlayerManager::AddEnchant(const Enchant& enchant, int rank) { player.enchants[enchant.enchantId] = rank; }

int PlayerManager::GetEnchantLevel(const Enchant& enchant) const { return player.enchants.Get(enchant.enchantId); }

void PlayerManager::UpgradeEnchant(const Enchant& enchant) {
    AddEnchant(enchant, SaturatingAdd(GetEnchantLevel(enchant), 1));
    UpdateAllInformation();
}

bool PlayerManager::HasMaterialsToUpgradeEnchant(const Enchant& enchant) const {
    // An enchant with no required materials passes, since all_of is true for an empty list.
    return std::ranges::all_of(enchant.enchantRequiredMaterials, [&](const Item* material) {
        return GetItemCount(*material) >= enchant.GetMaterialAmountToUpgrade(*material);
    });
}

// An enchant stands on one slot at a time, so one that is applied elsewhere moves here.
void PlayerManager::ApplyEnchant(SlotType slot, const Enchant* enchant) {
    const auto field = EnchantField(slot);
    // Must come before the loop, or a refused call would already have taken the enchant off its
    // old slot.
    if (!enchant || !GetItemInSlot(slot) || !field) return;
    // Clears the target slot too if it holds this enchant, so the id has to be written after the
    // loop. A different enchant on the target is simply overwritten.
    for (const SlotFields& other : kSlotFields) {
        if (other.enchant && player.*other.enchant == enchant->enchantId) (player.*other.enchant).clear();
    }
    player.*field = enchant->enchantId;
    UpdateAllInformation();
}

// A record that names one enchant on several slots keeps it on the first of them.
void PlayerManager::ValidateEnchantSlots() {
    std::vector<std::string*> slotIds;
    // The pointers lead into the player's own fields, so clearing through them edits the record.
    for (const SlotFields& slot : kSlotFields) {
        if (slot.enchant) slotIds.push_back(&(player.*slot.enchant));
    }
    KeepEachEnchantOnce(slotIds);
}

void PlayerManager::KeepEachEnchantOnce(std::span<std::string* const> slotIds) {
    for (auto slot = slotIds.begin(); slot != slotIds.end(); ++slot) {
        // Ids the database does not know are left as they stand, even when repeated.
        if (!ItemDatabase::instance->GetEnchantById(**slot)) continue;
        // Looks only at earlier slots: A, B, A becomes A, B and a cleared third slot.
        if (std::any_of(slotIds.begin(), slot, [&](const std::string* earlier) { return *earlier == **slot; })) {
            (*slot)->clear();
        }
    }
}

void PlayerManager::RemoveEnchant(SlotType slot) {
    if (const auto field = EnchantField(slot)) (player.*field).clear();
    // Runs even for a slot that takes no enchant; UnequipItem relies on this as its only refresh.
    UpdateAllInformation();
}

const Enchant* PlayerManager::GetAppliedEnchant(SlotType slot) const {
    const auto field = EnchantField(slot);
    return field ? ItemDatabase::instance->GetEnchantById(player.*field) : nullptr;
}

int PlayerManager::GetAppliedEnchantLevel(SlotType slot) const {
    const Enchant* enchant = GetAppliedEnchant(slot);
    return enchant ? GetEnchantLevel(*enchant) : 0;
}

bool PlayerManager::HasEnchantEquipped(const Enchant& enchant) const {
    return GetEnchantSlot(enchant) != SlotType::None;
}

Item::SlotType PlayerManager::GetEnchantSlot(const Enchant& enchant) const {
    for (const SlotFields& slot : kSlotFields) {
        if (slot.enchant && player.*slot.enchant == enchant.enchantId) return slot.key;
    }
    return SlotType::None;
}

bool PlayerManager::CanApplyEnchant(const Enchant& enchant, SlotType slot) const {
    // An enchant that already stands on some slot gives false here, although ApplyEnchant itself
    // would move it.
    return Fits(enchant, slot) && GetEnchantLevel(enchant) > 0 && !HasEnchantEquipped(enchant);
}

bool PlayerManager::HasEnchantForSlot(SlotType slot) const {
    return std::ranges::any_of(ItemDatabase::instance->enchantList,
                               [&](const Enchant* enchant) { return CanApplyEnchant(*enchant, slot); });
}

}  // namespace tarnwick
