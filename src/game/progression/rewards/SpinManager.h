#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace tarnwick {

struct Item;

// What one slot of the wheel gives.
struct SpinReward {
    const Item* item = nullptr;
    int amount = 0;
};

// The rules of the daily wheel: what its slots hold, and where spins come from.
class SpinManager : public Component, public Single<SpinManager> {
public:
    static constexpr int kSlots = 16;

    SpinManager();

    void GenerateNewSpins();
    // Takes the wheel from the record, or draws a new one when any slot of it cannot be read.
    void LoadSpins();
    // One for each slot, once a record has been loaded.
    const std::vector<SpinReward>& GetRewards() const { return rewards; }

    // In platinum, for the next spin bought today.
    static double GetSpinCost();
    static int GetOfferSpinsLeft();
    // There is a spin to be had for nothing.
    static bool HasFreeSpin();
    // The light goes round once a second, so a spin that ends anywhere within a second favours no slot.
    static int GetLitSlot(double time);

private:
    struct PoolEntry {
        const Item* item;
        int minAmount;
        int maxAmount;
    };

    std::vector<PoolEntry> spinPool;
    std::vector<SpinReward> rewards;
};

}  // namespace tarnwick
