/*
 * Decides which pets go on a mission, moves a mission from one state to the next, and pays out
 * what it won. Changes are made on a copy or on a newly drawn mission and handed back through the
 * card's ReplaceMission, which stores it and sorts the cards. Sending gives the mission its team,
 * score and start time; the card itself finds out later by the clock that it is finished. Claiming
 * then rolls for success and gathers the winnings of one claim in a single haul, so that one
 * window can show them together.
 */
#include "game/hero/missions/MissionManager.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "base/Numbers.h"
#include "base/Random.h"
#include "base/Strings.h"
#include "game/core/EventManager.h"
#include "game/core/content/ItemDatabase.h"
#include "game/core/content/PetDatabase.h"
#include "game/core/player/PlayerManager.h"
#include "game/core/startup/GameManager.h"
#include "game/hero/missions/MissionMenu.h"
#include "game/hero/missions/MissionObject.h"
#include "game/hero/missions/MissionRewardsMenu.h"
#include "game/progression/challenges/ChallengeManager.h"
#include "game/progression/rewards/MedalRewards.h"
#include "game/ui/prompts/InformationPrompt.h"
#include "game/ui/sound/SoundManager.h"

namespace tarnwick {
namespace {

using State = Mission::MissionState;

constexpr float kHeadStartPercentPerTalentRank = 5;

// The minutes of a mission that the hastening enchant and the talent count as done already.
double GetHeadStart(const Mission& mission) {
    const auto talentRank = static_cast<float>(PlayerManager::instance->GetTalentRank(Talent::MissionSpeed));
    const float percent = Enchant::GetActiveModifier(Enchant::Hastening) + kHeadStartPercentPerTalentRank * talentRank;
    // Whole minutes only, rounded down. An enchant of 10 and talent rank 3 make 10 + 5 * 3 = 25
    // percent, so a mission of 120 minutes starts with 30 of them done.
    return std::floor(percent / 100 * static_cast<float>(mission.missionLength));
}

// The drawn rewards, and the medals that the pets earn for going.
StringDoubleDictionary GetWinnings(const Mission& mission) {
    StringDoubleDictionary winnings = mission.missionRewards;
    for (const Pet* pet : MissionManager::GetPetsOn(mission)) {
        // The division drops the remainder. Rank 5 and 8 hours make 13, which gives 3 medals for a
        // pet whose rarity counts 4, and none once the rarity counts more than 13.
        const int bonus = SaturatingAdd(mission.missionRank, mission.GetHours()) / static_cast<int>(pet->rarity);
        // A pet that has all its medals earns no more. The bonus is added to the amount, in case
        // the same medal was also drawn as a reward.
        if (bonus >= 1 && !HasAllMedals(*pet->medal)) winnings[pet->medal->itemId] += bonus;
    }
    return winnings;
}

// Called only for a mission that won its roll, so failures earn no event currency and don't count
// towards the challenge. The haul is added to, not replaced, because one claim can cover several
// missions.
void GrantSuccess(const Mission& mission, StringDoubleDictionary& haul) {
    PlayerManager& manager = *PlayerManager::instance;
    const auto grant = [&](const Item& item, double amount) {
        manager.AddItem(item, amount);
        haul[item.itemId] += amount;
    };
    for (const auto& [id, amount] : GetWinnings(mission)) grant(*ItemDatabase::instance->GetItemById(id), amount);

    const Item* currency = EventManager::GetCurrentActiveEventCurrency();
    double& earnedToday = manager.player.dailyEventCurrencyEarned;
    if (currency && earnedToday < EventManager::kDailyCurrency) {
        // One unit for each hour, up to what is left of the day's limit. With 3 left, a mission of
        // 8 hours pays 3, and the next one in the same claim pays nothing.
        const double amount =
            std::min<double>(mission.GetHours(), EventManager::kDailyCurrency - std::floor(earnedToday));
        grant(*currency, amount);
        earnedToday += amount;
    }
    ++manager.player.missionsCompleted;
    ChallengeManager::instance->RewardProgress(Challenge::ChallengeType::COMPLETE_MISSIONS, 1);
}

}  // namespace

REGISTER_COMPONENT(MissionManager);

// Runs while the manager is being constructed, as the initial value of its constant pools.
MissionManager::RewardPools MissionManager::ReadPools() {
    const ContentFiles file(ContentPath("Missions.toml"));
    const ContentEntry& root = file.Roots().front();
    // Shared by both pools, so an item is refused when it stands once in each as well as twice in
    // one.
    std::set<const Item*> listed;
    const auto readPool = [&](std::string_view key) {
        std::vector<const Item*> pool;
        for (const std::string& name : root.Texts(key)) {
            pool.push_back(ItemDatabase::instance->ResolveItem(root, name));
            if (!listed.insert(pool.back()).second) root.Fail(name + " is listed twice");
        }
        return pool;
    };
    const RewardPools read{readPool("main"), readPool("secondary"), root.Int("rewardSlots")};
    // With 5 items in the main pool, 1 to 5 slots are accepted and 6 are refused.
    if (read.possibleMissionRewardSlots < 1 || read.possibleMissionRewardSlots > std::ssize(read.mainMissionRewards)) {
        root.Fail("'rewardSlots' must lie between 1 and the size of the main pool");
    }
    file.RefuseUnknownKeys();
    return read;
}

MissionManager::Team MissionManager::GetFreePets() {
    const PlayerManager& manager = *PlayerManager::instance;
    // A copy, so that removing and sorting leave the database's own list as it is.
    Team pets = PetDatabase::instance->petsList;
    std::erase_if(pets, [&](const Pet* pet) {
        return pet->GetRank() == 0 || manager.PetOnMission(*pet) || pet->petId == manager.player.activePet;
    });
    // Being stable, the sort keeps pets of equal rarity in the order of the database.
    std::ranges::stable_sort(pets, {}, &Pet::rarity);
    return pets;
}

MissionManager::Team MissionManager::GetPetsOn(const Mission& mission) {
    Team team;
    for (const std::string& id : mission.missionPets) {
        // An id that the database doesn't know is passed over, so the team can be smaller than the
        // mission's list of ids.
        if (const Pet* pet = PetDatabase::instance->GetPetById(id)) team.push_back(pet);
    }
    return team;
}

MissionManager::Team MissionManager::ChooseTeam(const Mission& mission) {
    Team candidates = GetFreePets();
    // The strongest end up at the back, where they are cheap to take. Strength here is rarity
    // times rank: rank 5 with rarity 2 makes 10 and goes before rank 3 with rarity 3, which makes
    // 9. On a tie the rarer pet goes first, because GetFreePets sorted by rarity.
    std::ranges::stable_sort(candidates, {},
                             [](const Pet* pet) { return static_cast<int>(pet->rarity) * pet->GetRank(); });
    Team team;
    // The chance is worked out again after each pet, so no pet is spent once success is certain.
    // With nobody free the team stays empty.
    while (!candidates.empty() && std::ssize(team) < mission.missionSlots &&
           mission.GetSuccessChance(GetScore(team)) < Mission::kCertain) {
        team.push_back(candidates.back());
        candidates.pop_back();
    }
    return team;
}

// A sum, unlike the product that ChooseTeam sorts by: a pet of rank 3 with rarity 2 adds 5. An
// empty team scores 0.
int MissionManager::GetScore(const Team& team) {
    int score = 0;
    for (const Pet* pet : team) score += pet->GetRank() + static_cast<int>(pet->rarity);
    return score;
}

const Mission* MissionManager::GetMissionPetIsOn(const Pet& pet) {
    for (const MissionObject* card : MissionMenu::instance->Cards()) {
        // The pointer leads into the card's own mission, so it must not be kept past that card's
        // next ReplaceMission, which overwrites it.
        if (Contains(card->GetMission().missionPets, pet.petId)) return &card->GetMission();
    }
    return nullptr;
}

void MissionManager::StartMission(MissionObject& card, const Team& team) {
    Mission mission = card.GetMission();
    // The ids are appended, so the card's mission must not have a team yet.
    for (const Pet* pet : team) mission.missionPets.push_back(pet->petId);
    mission.missionCurrentScore = GetScore(team);
    mission.missionState = State::Waiting;
    const double headStart = GetHeadStart(mission) * DateTime::kSecondsPerMinute;
    // The head start is counted by setting the start back in time: 30 minutes put it 1800 seconds
    // before now. No other field records it.
    mission.missionStartTime = GameManager::instance->GetUtcNow().AddSeconds(-headStart).ToString();
    card.ReplaceMission(std::move(mission));
}

void MissionManager::RefreshMission(MissionObject& card) {
    // A new draw for the same slot, so nothing of the old mission is kept. It carries the
    // refreshing state until the card sees that the refresh time is over.
    Mission mission(card.GetMission().missionId);
    mission.missionState = State::Refreshing;
    mission.missionStartTime = GameManager::instance->GetUtcNow().ToString();
    card.ReplaceMission(std::move(mission));
}

void MissionManager::RushMission(MissionObject& card) {
    Mission mission = card.GetMission();
    // Only the state changes. Team and score stay, so the claim rolls and pays as if the time had
    // run out.
    mission.missionState = State::Finished;
    card.ReplaceMission(std::move(mission));
}

void MissionManager::HandleRewards(const std::vector<Mission>& missions) {
    StringDoubleDictionary haul;
    for (const Mission& mission : missions) {
        // The roll must lie below the chance, so a chance of 0 can't win.
        if (Random::Range(0, Mission::kCertain) < mission.GetSuccessChance()) GrantSuccess(mission, haul);
    }
    // One win is enough to open the rewards window; missions that failed beside it get no message.
    if (haul.Count() == 0) {
        return InformationPrompt::instance->ShowMessage("Mission(s) failed. You didn't receive any loot.");
    }
    SoundManager::instance->PlayClaimPetMissionSound();
    MissionRewardsMenu::instance->ShowInterface(haul);
}

void MissionManager::SendAllMissions() {
    std::vector<MissionObject*> cards = MissionMenu::instance->Cards();
    // The highest ranks choose first, since each mission sent leaves fewer pets for those after
    // it.
    std::ranges::stable_sort(cards, std::greater(), [](MissionObject* card) { return card->GetMission().missionRank; });
    for (MissionObject* card : cards) {
        // Cards are inactive when their slot isn't owned yet.
        if (!card->object.IsActive() || !card->GetMission().CanBeSent()) continue;
        // The team is chosen inside the loop, after the earlier cards have stored their missions,
        // so that no pet is sent twice.
        if (const Team team = ChooseTeam(card->GetMission()); !team.empty()) StartMission(*card, team);
    }
    SoundManager::instance->PlayButtonSound();
}

void MissionManager::ClaimAllMissions() {
    std::vector<Mission> finished;
    for (MissionObject* card : MissionMenu::instance->Cards()) {
        if (card->GetMission().missionState != State::Finished) continue;
        // The copy must be taken first, because HandleFinishMission puts the slot's next mission
        // in its place.
        finished.push_back(card->GetMission());
        card->HandleFinishMission();
    }
    if (finished.empty()) return InformationPrompt::instance->ShowMessage("No completed missions to claim!");
    HandleRewards(finished);
}

}  // namespace tarnwick
