/*
 * Works out from the player's talent ranks whether a talent is open and what a rank of it costs.
 */
#include "game/core/content/Talent.h"

#include <algorithm>

#include "base/Numbers.h"
#include "game/core/content/ItemDatabase.h"
#include "game/core/player/PlayerManager.h"

namespace tarnwick {

namespace {

double RankOf(const Talent* talent) { return PlayerManager::instance->GetTalentRank(talent->id); }

}  // namespace

bool Talent::CanPurchase() const {
    // Also true for a talent that requires none.
    return std::ranges::all_of(requiredTalents, [](const Talent* required) { return RankOf(required) != 0; });
}

int Talent::GetPrice() const {
    double price = 1;
    for (const Talent* talent : ItemDatabase::instance->talentList) {
        // The talent's own ranks count too: ranks 2 and 3 in a tree make the price 6.
        if (talent->tree == tree) price += RankOf(talent);
    }
    return SaturateToInt(price);
}

}  // namespace tarnwick
