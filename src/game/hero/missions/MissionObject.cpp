/*
 * Runs the card of one mission slot: it checks the stored mission on loading, follows the clock,
 * draws the card and answers its three buttons. A new mission enters through SetMission, which
 * stores it, draws it and then lets the clock act on it; ReplaceMission also sorts the pane. For a
 * refresh or a rush this code asks the player and takes the payment, and MissionManager then makes
 * the changed mission. Since an answer comes later than its question, the state is tested again
 * before anything is paid.
 */
#include "game/hero/missions/MissionObject.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "base/Numbers.h"
#include "game/core/content/ItemDatabase.h"
#include "game/core/player/PlayerManager.h"
#include "game/hero/items/ItemObject.h"
#include "game/hero/missions/MissionDetailsMenu.h"
#include "game/hero/missions/MissionManager.h"
#include "game/hero/missions/MissionMenu.h"
#include "game/ui/feedback/Durations.h"
#include "game/ui/prompts/ConfirmationPrompt.h"
#include "game/ui/windows/InterfaceManager.h"

namespace tarnwick {
namespace {

using State = Mission::MissionState;

// The mission's colour makes up 45 percent and the panel's the rest: a channel of 100 in the panel
// and 200 in the mission becomes 145.
constexpr float kRankColorShare = 0.45f;

// A stored mission may promise what this version of the game does not have, or have been damaged.
bool HasKnownRewards(const Mission& mission) {
    // The drawing code uses each reward's item without a test for null, so an unknown id has to be
    // caught here. An empty list passes.
    return mission.missionRewards.Count() <= MissionManager::instance->pools.possibleMissionRewardSlots &&
           std::ranges::all_of(mission.missionRewards, [](const auto& reward) {
               // Infinity is greater than 0, so the amount needs the test for a finite number too.
               return ItemDatabase::instance->GetItemById(reward.first) && std::isfinite(reward.second) &&
                      reward.second > 0;
           });
}

bool CanPayPlatinum(int price) {
    return PlayerManager::instance->GetItemCount(*ItemDatabase::instance->platinum) >= price;
}

// Tells whether the price was paid; callers change the mission only then.
bool PayPlatinum(int price) { return PlayerManager::instance->Pay(*ItemDatabase::instance->platinum, price); }

}  // namespace

REGISTER_COMPONENT(MissionObject);

void MissionObject::Awake() {
    missionButton.OnClick(this, &MissionObject::HandleMainButton);
    refreshButton.OnClick(this, &MissionObject::HandleRefreshButton);
    rushButton.OnClick(this, &MissionObject::HandleRushButton);
}

void MissionObject::LoadMission() {
    const Mission stored = PlayerManager::instance->GetMission(missionId);
    // A mission that fails either test gives way to a new draw for the slot, and SetMission stores
    // that over the old record at once.
    SetMission(stored.CouldHaveBeenDrawn() && HasKnownRewards(stored) ? stored : Mission(missionId));
}

void MissionObject::ReplaceMission(Mission next) {
    // Comes before the sorting, which reads the state, rank and length of the new mission.
    SetMission(std::move(next));
    MissionMenu::instance->UpdateMissionObjects();
}

void MissionObject::SetMission(Mission next) {
    mission = std::move(next);
    // Stored with the state it was given, before UpdateState can change it by the clock.
    PlayerManager::instance->AddMission(mission);
    UpdateObject();
    UpdateState();
}

void MissionObject::UpdateState() {
    State& state = mission.missionState;
    // SetMission ends here as well, so a mission whose time ran out while the game was closed is
    // finished as soon as it loads. Finished and ready missions aren't changed by time.
    if (state == State::Waiting && mission.GetTimeSpan() <= 0) state = State::Finished;
    if (state == State::Refreshing && mission.GetActiveTime() > Mission::kRefreshTime) state = State::Ready;
    UpdateButtons();
}

void MissionObject::UpdateObject() {
    object.SetBackground(Lerp(NamedColor("panel"), mission.GetColor(), kRankColorShare));
    titleText.SetText(mission.GetName());
    rankStars.SetRank(mission.missionRank);
    timeText.SetText(fmt::format(" {} {}", mission.GetHours(), mission.GetHours() > 1 ? "hrs" : "hr"));
    // A mission without a team shows its slots, such as 3; one with two pets on it shows 2/3.
    slotsText.SetText(mission.missionPets.empty()
                          ? fmt::format(" {}", mission.missionSlots)
                          : fmt::format(" {}/{}", mission.missionPets.size(), mission.missionSlots));

    // The card is drawn again for each new mission, and the old reward tiles would otherwise stay
    // beside the new ones.
    rewardArea.DestroyChildren();
    for (const auto& [id, amount] : mission.missionRewards) {
        ItemObject& tile = Instantiate<ItemObject>("MissionRewardTile", rewardArea);
        tile.SetItem(*ItemDatabase::instance->GetItemById(id), NumberText(amount));
        tile.showSellButtons = tile.showUseButton = false;
    }
}

void MissionObject::UpdateButtons() {
    const bool waiting = mission.missionState == State::Waiting;
    if (waiting) {
        missionButton.SetText(Durations::Clock(mission.GetTimeSpan()));
        missionButton.SetBackground(InterfaceManager::uiYellow);
    } else {
        // A mission that is neither waiting nor fit to be sent is taken as finished, so its button
        // claims.
        missionButton.SetText(mission.CanBeSent() ? "View" : "Claim!");
        missionButton.SetBackground(mission.CanBeSent() ? InterfaceManager::uiMainColor : InterfaceManager::uiGreen);
    }
    rushButton.SetActive(waiting);
    refreshButton.SetActive(mission.CanBeSent());
    refreshButtonIconImage.SetActive(mission.missionState == State::Refreshing);
}

void MissionObject::HandleMainButton() {
    if (mission.missionState != State::Finished) return MissionDetailsMenu::instance->ShowMenu(*this);
    // Pays from a copy of the mission before the next line draws a new one over it.
    MissionManager::HandleRewards({mission});
    HandleFinishMission();
}

void MissionObject::HandleRefreshButton() {
    const int price = mission.GetPriceToRefresh();
    // The question names a price only while the mission is refreshing.
    const std::string cost = mission.missionState == State::Refreshing ? fmt::format(" for {} platinum", price) : "";
    const auto refresh = [this] {
        // Payment stands between the test and the change, so a refused payment leaves the mission
        // as it was. The price is worked out anew, as the state may have changed since the
        // question.
        if (mission.CanBeSent() && PayPlatinum(mission.GetPriceToRefresh())) MissionManager::RefreshMission(*this);
    };
    ConfirmationPrompt::instance->ShowDecision(fmt::format("Are you sure you want to refresh this mission{}?", cost),
                                               Bind(refresh), true, CanPayPlatinum(price));
}

void MissionObject::HandleRushButton() {
    if (PlayerManager::instance->GetItemCount(*ItemDatabase::instance->missionRushToken) < 1) {
        return PromptForRush(true);
    }
    // The token is offered before platinum. The other answer leads on to the platinum question,
    // which is told not to play the prompt sound a second time.
    ConfirmationPrompt::instance->ShowDecision(
        "You have a mission rush token. Would you like to use it to rush this mission for free?",
        Bind(&MissionObject::RushWithToken), Action(Bind([this] { PromptForRush(false); })));
}

// Here and below, the mission may have ended while the question was open; then nothing is paid.
void MissionObject::RushWithToken() {
    if (mission.missionState != State::Waiting) return;
    if (PlayerManager::instance->Pay(*ItemDatabase::instance->missionRushToken, 1)) MissionManager::RushMission(*this);
}

void MissionObject::PromptForRush(bool playPromptSound) {
    if (mission.missionState != State::Waiting) return;
    const int price = mission.GetPriceToRush();
    const auto rush = [this] {
        if (mission.missionState != State::Waiting) return;
        // The price is asked for again at the moment of the answer, not kept from the question.
        if (PayPlatinum(mission.GetPriceToRush())) MissionManager::RushMission(*this);
    };
    ConfirmationPrompt::instance->ShowDecision(
        fmt::format("Are you sure you want to rush this mission for {} platinum?", price), Bind(rush), playPromptSound,
        CanPayPlatinum(price));
}

}  // namespace tarnwick
