/*
 * Resets the daily state of the player's record when the game clock reaches another date.
 * CheckDailyCycle is the guarded test, CheckDailies decides between a new day and going on with
 * the current one, and StartNewDay does the reset. All of them depend on `dailyCycle`, the time of
 * the last reset.
 */
#include "base/Random.h"
#include "game/core/content/ItemDatabase.h"
#include "game/core/content/PetDatabase.h"
#include "game/core/player/PlayerManager.h"
#include "game/core/save/SaveManager.h"
#include "game/core/startup/GameManager.h"
#include "game/progression/challenges/ChallengeManager.h"
#include "game/progression/rewards/SpinManager.h"

namespace tarnwick {
namespace {

constexpr int kDailyEnchants = 2;
constexpr int kDailyPetSkins = 5;

// Between two fetches the game clock follows the device's, so it can run ahead by a few minutes and be set back.
constexpr double kClockCorrection = 5 * DateTime::kSecondsPerMinute;

// A correction back across midnight is not another day, or nudging the device's clock would earn extra resets.
bool IsAnotherDay(DateTime lastReset, DateTime now) {
    // A last reset at 00:02 and a clock now at 23:58 the evening before are four minutes apart, so
    // the day stays the same. A larger step back to another date does count as another day.
    const bool corrected = lastReset > now && lastReset - now <= kClockCorrection;
    return !corrected && lastReset.Date() != now.Date();
}

std::vector<std::string> DrawDistinct(std::vector<std::string> candidates, int count) {
    // Gives fewer than `count` when the candidates run out, and nothing when there are none.
    std::vector<std::string> drawn;
    while (!candidates.empty() && std::ssize(drawn) < count) drawn.push_back(Random::Take(candidates));
    return drawn;
}

}  // namespace

void PlayerManager::CheckDailyCycle() {
    // A record that is still being loaded has not been migrated or repaired yet.
    if (!initialized || SaveManager::instance->IsLoading()) return;
    if (IsAnotherDay(GameManager::Parse(player.dailyCycle), GameManager::instance->GetUtcNow())) CheckDailies();
}

void PlayerManager::CheckDailies() {
    // Empty offers are drawn again without waiting for a new day, for instance once the player
    // owns a first pet.
    if (player.dailyEnchants.empty()) GenerateNewDailyEnchants();
    if (player.dailyPetSkins.empty()) GenerateNewDailyPetSkins();

    const DateTime now = GameManager::instance->GetUtcNow();
    // A record without a reset time is stamped with the present, so it goes on with its initial
    // values instead of starting a new day.
    if (GameManager::Parse(player.dailyCycle) == DateTime::Min()) player.dailyCycle = now.ToString();
    const DateTime lastReset = GameManager::Parse(player.dailyCycle);
    // Must come before `dailyCycle` is overwritten below, which would make both dates fall in the
    // same week.
    if (!GameManager::DatesInSameWeek(lastReset, now)) player.guildBossFightsWeekly = 0;
    if (!IsAnotherDay(lastReset, now)) return ChallengeManager::instance->SetChallenges();

    // Stamped before the reset, so a later check on the same day does not reset again.
    player.dailyCycle = now.ToString();
    StartNewDay();
}

void PlayerManager::StartNewDay() {
    player.dailySlayerTicketsPurchased = 0;
    player.dailyPurchases.Clear();
    GenerateNewDailyEnchants();
    GenerateNewDailyPetSkins();
    player.dailyEventCurrencyEarned = 0;
    // Set, not added: spins left over from the day before are lost.
    player.spins = 1;
    player.dailySpinsEarned = 0;
    player.dailySpinsPurchased = 0;
    ChallengeManager::instance->GenerateNewChallenges();
    SpinManager::instance->GenerateNewSpins();
}

void PlayerManager::GenerateNewDailyEnchants() {
    std::vector<std::string> locked;
    for (const Enchant* enchant : ItemDatabase::instance->enchantList) {
        // Enchants that the player already has are not offered, so the offer shrinks as fewer stay
        // locked.
        if (GetEnchantLevel(*enchant) <= 0) locked.push_back(enchant->enchantId);
    }
    player.dailyEnchants = DrawDistinct(std::move(locked), kDailyEnchants);
}

void PlayerManager::GenerateNewDailyPetSkins() {
    std::vector<std::string> skinsOfOwnedPets;
    for (const Pet* pet : PetDatabase::instance->petsList) {
        // Rank zero means that the pet is not owned.
        if (pet->GetRank() <= 0) continue;
        for (const PetSkin& skin : pet->skins) {
            if (!skin.isMainSkin) skinsOfOwnedPets.push_back(PetSkinKey(*pet, skin));
        }
    }
    player.dailyPetSkins = DrawDistinct(std::move(skinsOfOwnedPets), kDailyPetSkins);
}

}  // namespace tarnwick
