/*
 * Keeps two kinds of time. Boosters store the seconds they have left, which UpdateBoosts counts
 * down each second and once for the whole time away; node timers store the date at which they end,
 * so they need no counting. UpdateBoosts also recomputes the cached multipliers, so a change to
 * the boosters reaches GetActiveBooster only at the next step.
 */
#include <algorithm>

#include "base/Numbers.h"
#include "game/core/content/ItemDatabase.h"
#include "game/core/player/PlayerManager.h"
#include "game/core/startup/GameManager.h"

namespace tarnwick {
namespace {

constexpr double kOfflineSecondsPerRank = 4 * DateTime::kSecondsPerHour;

}  // namespace

void PlayerManager::UpdateLoop() {
    UpdateBoosts(1);
    UpdateTimerReduction();
}

void PlayerManager::UpdateTimerReduction() {
    // The modifier is a percentage: 25 becomes 0.25.
    timerReductionModifier = Enchant::GetActiveModifier(Enchant::Hastening) / 100;
}

void PlayerManager::AddBoost(const Item& booster) {
    // An entry that has run out lingers, at or below zero, until the next step.
    int& seconds = player.boosts[booster.itemId];
    // Extends a running booster: 120 seconds left plus 600 gives 720. One that lingers at -30
    // starts from 0 and gets the full 600.
    seconds = SaturatingAdd(std::max(seconds, 0), booster.boosterTime);
}

void PlayerManager::RemoveBoost(const Item& booster) { player.boosts.Remove(booster.itemId); }

// A booster still counts in the step in which it runs out, and is removed in the next.
void PlayerManager::UpdateBoosts(int seconds) {
    int xpSum = 0;
    int itemSum = 0;
    // A copy, because entries are removed from the record during the loop.
    const SerializedDictionary<std::string, int> running = player.boosts;
    for (const auto& [id, secondsLeft] : running) {
        const Item* booster = ItemDatabase::instance->GetItemById(id);
        if (!booster || secondsLeft <= 0) {
            player.boosts.Remove(id);
            continue;
        }
        // After 3600 seconds away, a booster with 600 left stands at -3000, counts in this call
        // and is removed in the next. A negative step changes nothing.
        player.boosts[id] = secondsLeft - std::max(seconds, 0);
        if (booster->itemType == Item::ItemType::XpBooster) xpSum += booster->boosterAmount;
        if (booster->itemType == Item::ItemType::ItemBooster) itemSum += booster->boosterAmount;
    }
    // Boosters of one type add up: amounts of 2 and 3 multiply by 5, not 6.
    xpBoost = std::max(xpSum, 1);
    itemBoost = std::max(itemSum, 1);
}

int PlayerManager::GetActiveBooster(Item::ItemType type) const {
    if (type == Item::ItemType::XpBooster) return xpBoost;
    return type == Item::ItemType::ItemBooster ? itemBoost : 1;
}

// Reads the stored seconds, so a booster just added is active here before its multiplier applies.
bool PlayerManager::GetBoostActive(const Item& booster) const { return player.boosts.Get(booster.itemId) > 0; }

int PlayerManager::GetLowestActiveBooster(Item::ItemType type) const {
    int lowest = 0;
    for (const auto& [id, seconds] : player.boosts) {
        const Item* booster = ItemDatabase::instance->GetItemById(id);
        if (!booster || booster->itemType != type || seconds <= 0) continue;
        // Zero stands for none found yet, which works because entries at or below zero are skipped
        // above.
        if (lowest == 0 || seconds < lowest) lowest = seconds;
    }
    return lowest;
}

// The boosters' seconds are in `boosts`: node timers are never keyed by a booster.
void PlayerManager::RemoveActiveBoosters(Item::ItemType type) {
    // A copy, for the same reason as in UpdateBoosts.
    const SerializedDictionary<std::string, int> running = player.boosts;
    for (const auto& [id, seconds] : running) {
        const Item* booster = ItemDatabase::instance->GetItemById(id);
        if (booster && booster->itemType == type) player.boosts.Remove(id);
    }
}

void PlayerManager::AddItemTimer(const Item& item, double seconds) {
    // An end date rather than a duration, so the cycle runs on while the app is closed.
    player.timers[ItemKey(item.itemId)] = GameManager::instance->GetUtcNow().AddSeconds(seconds).ToString();
}

void PlayerManager::IncreaseItemTimer(const Item& item, double seconds) {
    const std::string* end = GetItemTimer(item);
    // Counts from the stored end even if that has passed: an end of 12:00:00 plus 30 seconds is
    // 12:00:30, whatever the clock says.
    const DateTime from = end ? GameManager::Parse(*end) : GameManager::instance->GetUtcNow();
    player.timers[ItemKey(item.itemId)] = from.AddSeconds(seconds).ToString();
}

void PlayerManager::RemoveItemTimer(const Item& item) { player.timers.Remove(ItemKey(item.itemId)); }

const std::string* PlayerManager::GetItemTimer(const Item& item) const {
    // Points into the live record, so do not keep it across a change to the timers.
    return player.timers.Find(ItemKey(item.itemId));
}

const Item* PlayerManager::GetItemFromTimer(const std::string& key) const {
    // The key of an empty id is the bare prefix, which tells item keys from others and is cut off
    // to get the id.
    const std::string prefix = ItemKey("");
    if (!player.timers.Contains(key) || !key.starts_with(prefix)) return nullptr;
    return ItemDatabase::instance->GetItemById(key.substr(prefix.size()));
}

int PlayerManager::GetTemporaryElement(const Item& item) const { return player.temporaryElements.Get(item.itemId); }

void PlayerManager::AddTemporaryElement(const Item& item, int amount) {
    player.temporaryElements[item.itemId] = SaturatingAdd(GetTemporaryElement(item), amount);
}

void PlayerManager::RemoveTemporaryElement(const Item& item, int amount) {
    // Stops at zero: taking 5 from 3 leaves 0, at which SetSkillElements drops the node's timer.
    player.temporaryElements[item.itemId] = std::max(0, SaturatingAdd(GetTemporaryElement(item), -amount));
}

double PlayerManager::GetOfflineTimer() const {
    // Rank 0 allows 4 hours (14400 seconds), rank 3 allows 16. A negative rank counts as 0.
    return kOfflineSecondsPerRank * (1 + std::max(0.0, GetTalentRank(Talent::OfflineTime)));
}

// Never negative: a save time ahead of the clock would otherwise take items away and lengthen the boosters.
double PlayerManager::GetTimeOffline() const {
    const double away = GameManager::instance->GetUtcNow() - GameManager::Parse(player.saveTime);
    // With rank 0, an absence of 20 hours counts as 4.
    return std::clamp(away, 0.0, GetOfflineTimer());
}

}  // namespace tarnwick
