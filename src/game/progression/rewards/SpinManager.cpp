/*
 * Reads a pool of prizes from the content file, draws the slots of the wheel from it and writes
 * each draw to the player's record, from which LoadSpins can rebuild the same wheel. The static
 * methods work out costs, remaining offers and the lit slot from the record or from the time
 * passed in.
 */
#include "game/progression/rewards/SpinManager.h"

#include <algorithm>
#include <cmath>

#include "base/Numbers.h"
#include "base/Random.h"
#include "game/core/AppSettings.h"
#include "game/core/EventManager.h"
#include "game/core/content/ItemDatabase.h"
#include "game/core/player/PlayerManager.h"
#include "game/progression/rewards/MedalRewards.h"

namespace tarnwick {
namespace {

constexpr double kPlatinumSpinCost = 100;
constexpr int kAdSpins = 2;
constexpr int kHolidayAmount = 10;

}  // namespace

REGISTER_COMPONENT(SpinManager);

SpinManager::SpinManager() {
    ReadContent("Wheel.toml", "wheel", [this](const ContentEntry& wheel) {
        for (const ContentEntry& entry : wheel.Entries("pool")) {
            spinPool.push_back(
                {ItemDatabase::instance->ResolveItem(entry, entry.Text("item")), entry.Int("min"), entry.Int("max")});
        }
        if (spinPool.empty()) wheel.Fail("the pool is empty");
    });
}

void SpinManager::GenerateNewSpins() {
    const Item* holiday = EventManager::GetHolidayCurrency();
    // The pool is kept between draws, so the currency is added only when absent. A repeated entry
    // would raise its chance at each new wheel.
    if (holiday && std::ranges::find(spinPool, holiday, &PoolEntry::item) == spinPool.end()) {
        spinPool.push_back({holiday, kHolidayAmount, kHolidayAmount});
    }

    PlayerManager::instance->player.spinRewards.clear();
    rewards.clear();
    for (int slot = 0; slot < kSlots; ++slot) {
        const PoolEntry& entry = Random::Pick(spinPool);
        rewards.push_back({&MedalOrPlatinum(*entry.item), Random::Range(entry.minAmount, entry.maxAmount + 1)});
        PlayerManager::instance->AddSpinReward(*rewards.back().item, rewards.back().amount);
    }
}

void SpinManager::LoadSpins() {
    rewards.clear();
    for (int slot = 0; slot < kSlots; ++slot) {
        const std::optional<Item::RequiredItem> stored = PlayerManager::instance->GetSpinReward(slot);
        // One unreadable slot discards those already read, as GenerateNewSpins clears both the
        // vector and the record.
        if (!stored || !stored->item) return GenerateNewSpins();
        rewards.push_back({stored->item, SaturateToInt(stored->count)});
    }
}

double SpinManager::GetSpinCost() {
    // The first costs 100, the next 200, then 300. Adding 1.0 moves the sum to double, so a count
    // at the int limit cannot overflow.
    return kPlatinumSpinCost * (PlayerManager::instance->player.dailySpinsPurchased + 1.0);
}

int SpinManager::GetOfferSpinsLeft() {
    // The clamp keeps the result between 0 and 2 whatever count the record holds.
    return kAdSpins - std::clamp(PlayerManager::instance->player.dailySpinsEarned, 0, kAdSpins);
}

bool SpinManager::HasFreeSpin() {
    return PlayerManager::instance->player.spins > 0 || (GetOfferSpinsLeft() > 0 && AppSettings::videoOffersEnabled);
}

// At 2.5 seconds the product is 40, and the remainder after whole rounds of 16 is slot 8.
int SpinManager::GetLitSlot(double time) { return SaturateToInt(std::fmod(time * kSlots, kSlots)); }

}  // namespace tarnwick
