/*
 * Works out the pearl boost as a fraction: if a level gave 2 percent for a pearl, 50 pearls would
 * make 50 * 0.02 = 1, which doubles the gains.
 */
#include "game/core/content/Formulas.h"
#include "game/core/content/ItemDatabase.h"
#include "game/core/player/PlayerManager.h"
#include "game/progression/prestige/PrestigeManager.h"

namespace tarnwick {

double PrestigeManager::GetPearlBoost() {
    const PlayerManager& manager = *PlayerManager::instance;
    return GetPearlBoost(manager.player.prestigePearlLevel,
                         manager.GetItemCount(*ItemDatabase::instance->prestigePearls));
}

double PrestigeManager::GetPearlBoost(int level, double pearls) {
    return pearls * (Formulas::GetPearlLevelBoost(level) / 100.0);
}

}  // namespace tarnwick
