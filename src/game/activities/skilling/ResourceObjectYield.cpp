// What a node's completions grant, in play and for the time away.

#include <algorithm>
#include <cmath>

#include "base/Numbers.h"
#include "base/Random.h"
#include "game/activities/skilling/AutoHarvestToggle.h"
#include "game/activities/skilling/ResourceObject.h"
#include "game/core/EventManager.h"
#include "game/core/content/ItemDatabase.h"
#include "game/core/player/PlayerManager.h"
#include "game/core/startup/GameManager.h"
#include "game/progression/challenges/ChallengeManager.h"
#include "game/progression/prestige/PrestigeManager.h"
#include "game/ui/feedback/Formatter.h"
#include "game/ui/feedback/LootFloatingText.h"
#include "game/ui/sound/SoundManager.h"

namespace tarnwick {
namespace {

constexpr int kCacheOdds = 100;
constexpr int kEventCurrencyOdds = 10000;

// The share that the enchants add to the yield of that skill. Their arithmetic is single precision.
double EnchantShare(SkillsList::Skills skill) {
    float percent = Enchant::GetActiveModifier(Enchant::Bountiful);
    if (!SkillsList::IsGathering(skill)) percent += Enchant::GetActiveModifier(Enchant::Resourceful);
    return percent * 0.01f;
}

void RollCaches() {
    const ItemDatabase& items = *ItemDatabase::instance;
    for (const Item* cache : {items.resourceCache, items.materialCache}) {
        if (Random::Range(0, kCacheOdds) == 0) PlayerManager::instance->AddItem(*cache, 1);
    }
}

}  // namespace

bool ResourceObject::TimerFinished(const Completion& completion) {
    PlayerManager& manager = *PlayerManager::instance;
    timerActive = false;
    // The inputs are only checked when a cycle starts, and may have been sold or used since: a completion whose inputs
    // are not all held now makes nothing.
    const bool paid = TakeInputs(completion.rewardMultiplier);
    // Before the elapsed time is cleared, so that a catch-up carries its fraction of a cycle into the saved end time.
    // A restart writes its end time over the old one; otherwise the old one goes.
    if (RunsByItself()) StartTimer(false);
    if (!timerActive) manager.RemoveItemTimer(*item);
    if (completion.resetTimers) activeTime = 0;
    if (!paid) return false;

    const double experience = ExperienceFor(completion);
    const double added = manager.AddItem(*item, YieldFor(completion));
    ChallengeManager::instance->RewardProgress(Challenge::ChallengeType::COLLECTION, item->itemId,
                                               SaturateToInt(added));
    if (object.IsShown()) lootFloatingText.PlayAnimation(Formatter::FormatNumber(added), *item, {}, false);
    manager.AddExp(item->skill, experience);
    manager.AddPlayerXp(item->GetExperience() * completion.rewardMultiplier);
    if (completion.rewardMultiplier == 1) SoundManager::instance->PlayCollectItemSound();
    if (IsTemporary()) manager.RemoveTemporaryElement(*item, 1);
    return true;
}

bool ResourceObject::TakeInputs(double cycles) {
    const double batches = rewardAmount * cycles;
    if (batches <= 0 || !PlayerManager::instance->HasRequiredItems(*item, batches, false)) return false;
    for (const auto& input : item->requiredItems)
        PlayerManager::instance->RemoveItem(*input.item, input.count * batches);
    return true;
}

double ResourceObject::CyclesPaidFor(double cycles) const {
    const double makeable = PlayerManager::instance->CanMakeAmount(*item);
    return makeable < 0 ? cycles : std::min(std::floor(makeable / rewardAmount), cycles);
}

double ResourceObject::ExperienceFor(const Completion& completion) const {
    const PlayerManager& manager = *PlayerManager::instance;
    const double cycles = completion.awayXpMultiplier > 0 ? completion.awayXpMultiplier : completion.rewardMultiplier;
    const char* talent = IsTemporary() || completion.awayRewards ? Talent::OfflineSkillXp : Talent::ActiveSkillXp;

    double experience = item->GetExperience() * cycles * rewardAmount;
    experience += RoundToEven(manager.GetTalentBonus(talent, experience));
    experience = RoundToEven(experience + experience * PrestigeManager::GetPearlBoost());
    return completion.awayRewards ? experience : experience * manager.GetActiveBooster(Item::ItemType::XpBooster);
}

double ResourceObject::YieldFor(const Completion& completion) {
    const PlayerManager& manager = *PlayerManager::instance;
    const double cycles =
        completion.awayItemsMultiplier > 0 ? completion.awayItemsMultiplier : completion.rewardMultiplier;
    double units = cycles * rewardAmount;
    if (IsTemporary() || item->itemType != Item::ItemType::Default) return units;

    const double rank = manager.GetTalentRank(completion.awayRewards ? Talent::OfflineYield : Talent::ActiveYield);
    units += RoundToEven(units * (rank * Talent::kSharePerRank + EnchantShare(item->skill)));
    if (completion.awayRewards) return units;

    if (manager.GetTalentRank(Talent::CacheFinds) > 0) RollCaches();
    return units * manager.GetActiveBooster(Item::ItemType::ItemBooster);
}

void ResourceObject::RollEventCurrency() {
    if (Random::Range(0, kEventCurrencyOdds) != 0) return;
    PlayerManager& manager = *PlayerManager::instance;
    const Item* currency = EventManager::GetCurrentActiveEventCurrency();
    if (!currency || manager.player.dailyEventCurrencyEarned >= EventManager::kDailyCurrency) return;
    manager.AddItem(*currency, 1);
    ++manager.player.dailyEventCurrencyEarned;
}

// --- The time away ---

void ResourceObject::GetSavedTimer() {
    const PlayerManager& manager = *PlayerManager::instance;
    SetTimeToComplete();
    UpdateAutoHarvestToggle();

    if (const std::string* savedEnd = manager.GetItemTimer(*item)) {
        const double remaining = GameManager::Parse(*savedEnd) - GameManager::instance->GetUtcNow();
        if (remaining > 0) {
            timerActive = true;
            activeTime = timeToComplete - remaining;
        } else {
            GrantTimeAway();
        }
    } else {
        // The record may have come from another device, which finished this cycle.
        timerActive = false;
    }
    initialized = true;
}

// The record says whether an unlocked collector runs.
void ResourceObject::UpdateAutoHarvestToggle() {
    if (autoUnlocked && LevelReached()) autoLootToggle.isOn = PlayerManager::instance->ItemAutoActive(*item);
}

void ResourceObject::GrantTimeAway() {
    const PlayerManager& manager = *PlayerManager::instance;
    Completion completion{.awayRewards = true};
    if (IsTemporary()) {
        TimerFinished(completion);
        return;
    }

    const double timeAway = manager.GetTimeOffline();
    if (manager.ItemAutoActive(*item)) {
        double wholeCycles = 0;
        activeTime = std::modf(timeAway / timeToComplete, &wholeCycles) * timeToComplete;
        completion.resetTimers = false;
        // Besides the cycle that was running, a fresh load counts one more. Only as many as the inputs held pay for.
        completion.rewardMultiplier = CyclesPaidFor(wholeCycles + (timerActive ? 1 : 2));
    }
    completion.awayXpMultiplier = AwayMultiplier(Item::ItemType::XpBooster, timeAway, completion.rewardMultiplier);
    completion.awayItemsMultiplier = AwayMultiplier(Item::ItemType::ItemBooster, timeAway, completion.rewardMultiplier);
    TimerFinished(completion);
}

// Each booster multiplies the cycles that it lasted for; the cycles that none covers count once.
double ResourceObject::AwayMultiplier(Item::ItemType boosterType, double timeAway, double cycles) const {
    double boosted = 0;
    double covered = 0;
    for (const auto& [boosterId, secondsLeft] : PlayerManager::instance->player.boosts) {
        const Item* booster = ItemDatabase::instance->GetItemById(boosterId);
        if (!booster || booster->itemType != boosterType || secondsLeft <= 0) continue;
        const double lasted =
            std::min(std::floor(std::min<double>(timeAway, secondsLeft) / timeToComplete) + 1, cycles);
        boosted += lasted * booster->boosterAmount;
        covered = std::max(covered, lasted);
    }
    return boosted > 0 ? boosted + cycles - covered : 0;
}

}  // namespace tarnwick
