/*
 * Swaps a medal for platinum once the player holds 1000 of it, and passes other items through
 * unchanged.
 */
#include "game/progression/rewards/MedalRewards.h"

#include "game/core/content/ItemDatabase.h"
#include "game/core/player/PlayerManager.h"

namespace tarnwick {

bool HasAllMedals(const Item& item) {
    constexpr double kMedalsOfLastRank = 1000;
    return item.petMedalRarity != PetRarity::None && PlayerManager::instance->GetItemCount(item) >= kMedalsOfLastRank;
}

// Returns a reference to the argument or to the database's platinum, never a copy.
const Item& MedalOrPlatinum(const Item& item) { return HasAllMedals(item) ? *ItemDatabase::instance->platinum : item; }

}  // namespace tarnwick
