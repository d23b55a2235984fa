#pragma once

#include "engine/scene/Component.h"

namespace tarnwick {

struct Item;
struct Player;

// Turns skill levels into pearls, each of which boosts gold and experience for as long as it is held.
class PrestigeManager : public Component, public Single<PrestigeManager> {
public:
    // Of each of the six upgrades that the store sells for pearls.
    static constexpr int kMaxUpgradeLevel = 10;
    // In platinum.
    static constexpr int kCostToDouble = 200;
    static constexpr int kCostToTriple = 600;
    // The total skill level that opens the first prestige.
    static constexpr int kUnlockLevel = 200;

    // The boost (PearlBoost.cpp), as a fraction: readers multiply by one plus this.
    static double GetPearlBoost();
    static double GetPearlBoost(int level, double pearls);

    // What a prestige would give, cost and spare (PrestigeManager.cpp)
    static void ValidateLevels();
    static bool IsUnlocked();
    static double GetPearlsFromPrestiging(int multiplier);
    static bool HasAllPearls();
    static bool HasDoubleToken();
    static bool CanPrestige();
    static bool CanDouble();
    static bool CanTriple();
    // It is permanent, or within the tiers that its category's upgrade keeps.
    static bool Keeps(const Item& item);
    // The upgrade that decides up to which tier the item is kept; null for one of no category.
    static int Player::*HoarderLevelOf(const Item& item);

    // The reset (PrestigeReset.cpp), which happens behind a fade. Ignored while one is under way.
    void Prestige(int multiplier, bool doubleTokenUsed, double newPearls);

private:
    void HandlePrestige(int multiplier, bool doubleTokenUsed, double newPearls);

    bool prestiging = false;
};

}  // namespace tarnwick
