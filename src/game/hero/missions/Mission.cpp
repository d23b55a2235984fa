/*
 * Draws random missions and derives from their stored fields what the player sees: name, colour,
 * chance of success, time left and platinum prices. The constructor fills the fields in an order
 * where later draws build on earlier ones. Times are worked out on each call from the start time
 * and the current UTC time, so nothing here has to tick.
 */
#include "game/hero/missions/Mission.h"

#include <algorithm>
#include <cmath>

#include "base/Numbers.h"
#include "base/Random.h"
#include "game/core/content/ItemDatabase.h"
#include "game/core/player/PlayerManager.h"
#include "game/core/startup/GameManager.h"
#include "game/hero/missions/MissionManager.h"
#include "game/progression/rewards/MedalRewards.h"
#include "game/ui/windows/InterfaceManager.h"

namespace tarnwick {
namespace {

constexpr int kMaxRank = 5;
constexpr int kMaxPets = 5;
constexpr int kMaxHours = 5;
constexpr int kMinutesPerHour = 60;
constexpr double kRewardSharePerTalentRank = 2;
constexpr float kMedalsPerRank = 5;
constexpr int kPlatinumSpread = 5;

// The bits of the index, from the highest: water, earth, fire, storm.
constexpr const char* kNames[] = {"Adventure",  "Thunderstorm", "Desert", "Firestorm", "Mountains",  "Tornado",
                                  "Lava Flows", "Volcano",      "Lake",   "Hurricane", "Hotsprings", "Geysers",
                                  "Waterfall",  "Landspout",    "Oasis",  "Oasis"};

double DrawSecondaryAmount(const Item& item, int rank) {
    if (item.petMedalRarity != PetRarity::None) {
        // The division is done in floats, so that fractions count before rounding up: rank 3 with
        // a rarity value of 2 gives 1.5 * 5 = 7.5, hence 8 medals.
        return std::ceil(static_cast<float>(rank) / static_cast<float>(item.petMedalRarity) * kMedalsPerRank);
    }
    if (&item == ItemDatabase::instance->platinum) return Random::Range(rank, rank + kPlatinumSpread);
    return Random::Range(1, rank);
}

// One platinum for each minute begun.
int PriceOf(double seconds) { return std::max(0, SaturateToInt(std::ceil(seconds / DateTime::kSecondsPerMinute))); }

}  // namespace

// Members are initialised in the order of their declaration. The required score reads rank and
// slots, and the rewards read rank and length, so those fields must stay declared before them.
// Rank 3 with 4 slots requires 2 * 3 * 4 = 24.
Mission::Mission(int id)
    : missionId(id),
      missionRank(GetRandomRank()),
      missionSlots(GetRandomSlots()),
      missionLength(GetRandomLength()),
      missionRequiredScore(GetRequiredScore()),
      missionRewards(GetRandomRewards()) {}

bool Mission::CouldHaveBeenDrawn() const {
    const auto within = [](int value, int least, int most) { return value >= least && value <= most; };
    // Lengths pass as 60, 120, 180, 240 or 300 minutes. The required score has to be positive
    // because GetSuccessChance divides by it.
    return within(missionRank, 1, kMaxRank) && within(missionSlots, 1, kMaxPets) &&
           within(missionLength, kMinutesPerHour, kMaxHours * kMinutesPerHour) &&
           missionLength % kMinutesPerHour == 0 && missionRequiredScore > 0 && missionCurrentScore >= 0;
}

int Mission::GetRandomRank() { return Random::Range(1, kMaxRank + 1); }

int Mission::GetRandomSlots() { return Random::Range(1, kMaxPets + 1); }

int Mission::GetRandomLength() { return kMinutesPerHour * Random::Range(1, kMaxHours + 1); }

StringDoubleDictionary Mission::GetRandomRewards() const {
    const MissionManager::RewardPools& pools = MissionManager::instance->pools;
    // Drawing takes items out of these lists, so they are copies and the shared pools stay whole.
    std::vector<const Item*> main = pools.mainMissionRewards;
    std::vector<const Item*> secondary = pools.secondaryMissionRewards;
    std::erase_if(secondary, [](const Item* item) { return HasAllMedals(*item); });
    const int kinds = Random::Range(1, pools.possibleMissionRewardSlots + 1);
    // At least one kind is a main reward, and the secondary ones fill what is left: 3 kinds with 2
    // main ones leave room for 1.
    const int mainKinds = Random::Range(1, kinds + 1);

    // The main total is split evenly and rounded up, so the sum can exceed it: 16 over 3 kinds
    // gives 6 each, 18 in all.
    StringDoubleDictionary rewards;
    while (rewards.Count() < mainKinds) rewards[Random::Take(main)->itemId] = std::ceil(GetRewardCount() / mainKinds);
    // If the secondary list runs out, the mission simply has fewer kinds.
    while (rewards.Count() < kinds && !secondary.empty()) {
        const Item& item = *Random::Take(secondary);
        rewards[item.itemId] = DrawSecondaryAmount(item, missionRank);
    }
    return rewards;
}

double Mission::GetRewardCount() const {
    const double count = 2 * missionRank * missionRank * GetHours();
    // Each talent rank adds twice the base: rank 3 for 2 hours gives 36, and talent rank 1 makes
    // it 108.
    return count + count * kRewardSharePerTalentRank * PlayerManager::instance->GetTalentRank(Talent::MissionRewards);
}

int Mission::GetHours() const { return missionLength / kMinutesPerHour; }

int Mission::GetSuccessChance(int score) const {
    return SaturateToInt(std::floor(static_cast<double>(score) / missionRequiredScore * kCertain));
}

std::string Mission::GetName() const {
    const ItemDatabase& items = *ItemDatabase::instance;
    // Each stone shifts the index and adds its bit: water and fire give binary 1010, which is 10,
    // "Hotsprings". Without any runestone it is 0, "Adventure".
    int index = 0;
    for (const Item* stone : {items.waterRunestone, items.earthRunestone, items.fireRunestone, items.stormRunestone}) {
        index = 2 * index + (missionRewards.Contains(stone->itemId) ? 1 : 0);
    }
    return kNames[index];
}

// The five ranks wear the colours of the five rarities.
Color Mission::GetColor() const { return InterfaceManager::GetPetRarityColor(static_cast<PetRarity>(missionRank)); }

// Turns negative once the length has passed, which the price to rush turns into 0.
double Mission::GetTimeSpan() const {
    return missionStartTime.empty() ? 0 : missionLength * DateTime::kSecondsPerMinute - GetActiveTime();
}

double Mission::GetActiveTime() const {
    return missionStartTime.empty() ? 0 : GameManager::instance->GetUtcNow() - GameManager::Parse(missionStartTime);
}

int Mission::GetPriceToRefresh() const {
    if (missionState == MissionState::Ready || missionStartTime.empty()) return 0;
    // Ten minutes after the start, 1200 of the 1800 seconds remain and cost 20 platinum; after
    // half an hour it is free.
    return PriceOf(kRefreshTime - GetActiveTime());
}

int Mission::GetPriceToRush() const { return PriceOf(GetTimeSpan()); }

}  // namespace tarnwick
