/*
 * Works out how many workers the tool levels earn and how many are still free. Everything is
 * recomputed from the player's record at each call, so no count here can go stale.
 */
#include "game/activities/skilling/SkillingManager.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/Numbers.h"
#include "game/core/content/ItemDatabase.h"
#include "game/core/player/PlayerManager.h"

namespace tarnwick::SkillingManager {
namespace {

constexpr int kWorkersPerRung = 10;

// Built at compile time: 1,000, 2,000, 4,000 and so on, up to 524,288,000 at the twentieth rung.
constexpr auto workerUnlockLevels = [] {
    std::array<double, 20> levels{kFirstWorkerLevel};
    for (size_t i = 1; i < levels.size(); ++i) levels[i] = levels[i - 1] * 2;
    return levels;
}();

int RungsReached(double level) {
    // A level equal to a rung counts as reaching it: 999 gives 0, 1,000 gives 1 and 2,500 gives 2.
    return static_cast<int>(std::ranges::upper_bound(workerUnlockLevels, level) - workerUnlockLevels.begin());
}

}  // namespace

// Tiers count from 1, so tier 3 needs 1,000 * 2^2 = 4,000.
double GetLevelToUnlockWorkers(int tier) { return std::ldexp(kFirstWorkerLevel, tier - 1); }

int GetWorkersFromToolLevel(double level) { return RungsReached(level) * kWorkersPerRung; }

std::optional<double> GetNextWorkerUnlockLevel(double level) {
    const int reached = RungsReached(level);
    if (reached == std::ssize(workerUnlockLevels)) return std::nullopt;
    // The number of rungs reached is also the index of the first one not reached.
    return workerUnlockLevels[reached];
}

int GetTotalWorkers() {
    int total = 0;
    for (const Tool* tool : ItemDatabase::instance->toolList) {
        total += GetWorkersFromToolLevel(PlayerManager::instance->GetToolLevel(*tool));
    }
    return total;
}

int GetAvailableWorkers() {
    double available = GetTotalWorkers();
    // A count below zero, from a damaged record, assigns nobody and frees nobody.
    for (const auto& [itemId, assigned] : PlayerManager::instance->player.workers) available -= std::max(assigned, 0);
    return SaturateToInt(available);
}

}  // namespace tarnwick::SkillingManager
