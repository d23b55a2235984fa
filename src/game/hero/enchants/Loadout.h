#pragma once

#include "game/core/content/Item.h"

namespace tarnwick {

struct Enchant;

// One row of the record's loadouts, which remembers the enchant of each gear slot.
struct Loadout {
    static constexpr int kMaxLoadouts = 4;

    // Gives the record a whole row for every loadout, owned or not, which names each enchant on one slot at most.
    static void ValidateRows();

    // Null where the row names no enchant.
    const Enchant* GetEnchant(Item::SlotType slot) const;
    // In gold, for the gear worn now.
    double GetCost() const;
    void Save() const;
    // A slot for which it names no enchant keeps the one it has. The caller takes the gold.
    void Apply() const;

    int loadoutId = 0;
};

}  // namespace tarnwick
