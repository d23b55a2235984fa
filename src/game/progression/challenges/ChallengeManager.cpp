/*
 * Steers the rows that hold the day's challenges: it has them draw, load or fill in their
 * challenge, and passes progress on to those that match. The challenges themselves live in the
 * rows and in the player's record, not here. The rewards come from content, and the rows read them
 * from this manager when they draw and pay.
 */
#include "game/progression/challenges/ChallengeManager.h"

#include <algorithm>

#include "base/Random.h"
#include "game/core/content/ItemDatabase.h"
#include "game/core/player/PlayerManager.h"
#include "game/core/startup/GameManager.h"
#include "game/progression/challenges/ChallengeObject.h"
#include "game/progression/challenges/ChallengesMenu.h"

namespace tarnwick {

REGISTER_COMPONENT(ChallengeManager);

ChallengeManager::ChallengeManager() : challengeObjects(object.FindAll<ChallengeObject>()) {
    ReadContent("Challenges.toml", "challenges", [this](const ContentEntry& entry) {
        const ItemDatabase& items = *ItemDatabase::instance;
        for (const std::string& name : entry.Texts("mainRewards"))
            mainRewards.push_back(items.ResolveItem(entry, name));
        // GetMainReward takes a remainder by the size of this list, which therefore must not be
        // zero.
        if (mainRewards.empty()) entry.Fail("there must be a main reward");
        mainRewardCount = entry.Int("mainRewardCount");
        regularReward = items.ResolveItem(entry, entry.Text("regularReward"));
        regularRewardCount = entry.Int("regularRewardCount");
    });
}

void ChallengeManager::GenerateNewChallenges() {
    using enum Challenge::ChallengeType;
    Player& player = PlayerManager::instance->player;
    ChallengesMenu::instance->Close(false);
    // Must come before the loop, since each row adds its new challenge to the record as it draws.
    player.challenges.clear();

    // Collection and donation stand in the pool twice, so they fill four of its seven places, or
    // of eight for a player in a guild. PRESTIGE is not in the pool.
    std::vector pool{COLLECTION, COLLECTION, DONATION, DONATION, KILL_MONSTERS, Kill_BOSSES, COMPLETE_MISSIONS};
    if (!player.guild.empty()) pool.push_back(USE_GUILD_ENERGY);
    for (ChallengeObject* row : challengeObjects) {
        // The main row leaves the pool untouched, because Take runs only for the other rows.
        row->GenerateNewChallenge(row->mainChallenge ? MAIN : Random::Take(pool));
    }
}

void ChallengeManager::LoadChallenges() {
    for (ChallengeObject* row : challengeObjects) row->LoadChallenge();
}

void ChallengeManager::SetChallenges() {
    for (ChallengeObject* row : challengeObjects) row->SetChallenge();
}

// Two rows may share a type, and then both advance by the full amount. Rows that hold no challenge
// yet are passed over.
void ChallengeManager::RewardProgress(ChallengeType challengeType, int progressAmount) {
    for (ChallengeObject* row : challengeObjects) {
        if (row->challenge && row->challenge->challengeType == challengeType) row->AddProgress(progressAmount);
    }
}

void ChallengeManager::RewardProgress(ChallengeType challengeType, const std::string& challengeItemId,
                                      int progressAmount) {
    for (ChallengeObject* row : challengeObjects) {
        if (!row->challenge || row->challenge->challengeType != challengeType) continue;
        const Item* item = row->challenge->challengeItem;
        // Items are compared by id, so a row of the right type that asks for another item gains
        // nothing.
        if (item && item->itemId == challengeItemId) row->AddProgress(progressAmount);
    }
}

const Item& ChallengeManager::GetMainReward() const {
    // Chosen by the UTC day of the year, so it changes at UTC midnight. With four rewards, day 10
    // gives index 2 and day 11 index 3.
    return *mainRewards[GameManager::instance->GetUtcNow().DayOfYear() % mainRewards.size()];
}

bool ChallengeManager::HasChallengesCompleted() const {
    return std::ranges::any_of(challengeObjects, &ChallengeObject::CanClaim);
}

void ChallengeManager::Update() {
    // A challenge completed during the introduction is not lost: its row has not marked it as
    // announced, so the banner follows afterwards.
    if (!PlayerManager::instance->player.introductionFinished) return;
    for (ChallengeObject* row : challengeObjects) row->Notify();
}

}  // namespace tarnwick
