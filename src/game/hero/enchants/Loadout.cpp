/*
 * Stores and replays the enchants of the gear slots as rows of strings in the player record. A
 * Loadout holds just the index of its row, so saving, pricing and applying work directly on the
 * record. ValidateRows has to come first, because a missing row or column makes at() throw.
 */
#include "game/hero/enchants/Loadout.h"

#include <array>
#include <span>

#include "game/core/content/ItemDatabase.h"
#include "game/core/player/PlayerFields.h"
#include "game/core/player/PlayerManager.h"

namespace tarnwick {
namespace {

constexpr const char* kNeverSaved = "-1";
// A row's columns: every slot but the cape, which comes last.
constexpr auto kColumns = std::span(kSlotFields).first<kSlotFields.size() - 1>();

// Gives a reference into the record, so a write through it changes the saved row.
std::vector<std::string>& RowOf(int loadoutId) { return PlayerManager::instance->player.loadouts.at(loadoutId).list; }

}  // namespace

void Loadout::ValidateRows() {
    std::vector<StringList>& rows = PlayerManager::instance->player.loadouts;
    if (std::ssize(rows) < kMaxLoadouts) rows.resize(kMaxLoadouts);
    for (StringList& row : rows) {
        // Short rows keep what they have and are filled up with the mark.
        if (row.list.size() < kColumns.size()) row.list.resize(kColumns.size(), kNeverSaved);
        // A row saved while one enchant could stand on two slots would price it twice and put it on the later one.
        std::array<std::string*, kColumns.size()> columns{};
        // The pointers are taken after the resize, which could have moved the strings.
        for (size_t column = 0; column < columns.size(); ++column) columns[column] = &row.list[column];
        PlayerManager::KeepEachEnchantOnce(columns);
    }
}

const Enchant* Loadout::GetEnchant(Item::SlotType slot) const {
    // The distance from the first column is the index in the row. The cape's would be one past the
    // last column.
    return ItemDatabase::instance->GetEnchantById(RowOf(loadoutId).at(FieldsOf(slot) - kColumns.data()));
}

double Loadout::GetCost() const {
    double cost = 0;
    for (const SlotFields& slot : kColumns) {
        const Enchant* enchant = GetEnchant(slot.key);
        if (enchant) cost += enchant->GetCostToApply(PlayerManager::instance->GetItemInSlot(slot.key));
    }
    return cost;
}

void Loadout::Save() const {
    std::vector<std::string>& row = RowOf(loadoutId);
    // Clearing first leaves the row with exactly one entry per column.
    row.clear();
    for (const SlotFields& slot : kColumns) row.push_back(PlayerManager::instance->player.*slot.enchant);
}

void Loadout::Apply() const {
    for (const SlotFields& slot : kColumns) PlayerManager::instance->ApplyEnchant(slot.key, GetEnchant(slot.key));
}

}  // namespace tarnwick
