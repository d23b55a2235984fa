#pragma once

namespace tarnwick {

// Turns skill levels into pearls, each of which boosts gold and experience for as long as it is held.
class PrestigeManager {
public:
    // As a fraction: readers multiply by one plus this.
    static double GetPearlBoost();
    static double GetPearlBoost(int level, double pearls);
};

}  // namespace tarnwick
