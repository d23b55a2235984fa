/*
 * Keeps the cards of the missions pane filled, ordered and up to date. LoadMissions creates a card
 * for every possible slot, and until it has run the clock update does nothing. From then on each
 * new second lets the cards check their own time, while sorting and showing happen in
 * UpdateMissionObjects, which a card calls whenever its mission is replaced. Both paths end by
 * setting the badge on the tab.
 */
#include "game/hero/missions/MissionMenu.h"

#include <fmt/core.h>

#include <algorithm>

#include "game/core/player/PlayerManager.h"
#include "game/core/startup/GameManager.h"
#include "game/hero/SlotPurchase.h"
#include "game/hero/missions/MissionManager.h"
#include "game/hero/missions/MissionObject.h"
#include "game/ui/feedback/NewIndicatorManager.h"
#include "game/ui/prompts/InformationPrompt.h"
#include "game/ui/windows/MainWindow.h"
#include "game/ui/windows/TabBar.h"

namespace tarnwick {
namespace {

using State = Mission::MissionState;

constexpr SlotPurchase kSlots{"mission", &Player::missionElements, Mission::kMaxMissions};

auto SortKey(const MissionObject* card) {
    const Mission& mission = card->GetMission();
    // False sorts before true, so each test is negated: finished gives (false, true), waiting
    // (true, false), and the rest (true, true). Within a group the lower rank comes first, then
    // the shorter mission.
    return std::tuple(mission.missionState != State::Finished, mission.missionState != State::Waiting,
                      mission.missionRank, mission.missionLength);
}

Button& MissionsTabButton() { return TabBar::instance->TabOf(MainWindow::kMissions); }

}  // namespace

REGISTER_COMPONENT(MissionMenu);

void MissionMenu::Awake() {
    unlockMissionButton.OnClick(this, &MissionMenu::UnlockNewElement);
    // A mission that finishes by the clock keeps its place at first; opening the tab is one of the
    // moments that move it to the front.
    MissionsTabButton().OnClick(this, &MissionMenu::UpdateMissionObjects);
    Widget<Button>("claimAllButton").OnClick(this, MissionManager::ClaimAllMissions);
    Widget<Button>("sendAllButton").OnClick(this, MissionManager::SendAllMissions);
    Widget<Button>("infoButton").OnClick(this, [] {
        InformationPrompt::instance->ShowMessage(
            "Pets can be sent on missions to gather enchanting materials, used to craft powerful enchantments for "
            "gear. Pets can also earn pet medals for participating in a mission.");
    });
}

void MissionMenu::LoadMissions() {
    // Starts from the number of cards there are, so loading again reuses them instead of adding
    // more.
    for (int slot = static_cast<int>(missionObjects.size()); slot < Mission::kMaxMissions; ++slot) {
        missionObjects.push_back(&Instantiate<MissionObject>(
            "MissionCard", cardArea, {{"id", fmt::format("mission{}", slot)}, {"missionId", std::to_string(slot)}}));
    }
    // LoadMission doesn't sort, which keeps this list steady during the loop; one sort follows for
    // all.
    for (MissionObject* card : missionObjects) card->LoadMission();
    UpdateMissionObjects();
}

void MissionMenu::UpdateMissionObjects() {
    std::ranges::stable_sort(missionObjects, {}, SortKey);
    int place = 0;
    for (MissionObject* card : missionObjects) {
        card->object.SetSiblingIndex(place++);
        // Slots count from 0 and a card keeps its slot wherever it is sorted: with 3 owned, those
        // with ids 0, 1 and 2 show.
        card->object.SetActive(card->missionId < PlayerManager::instance->player.missionElements);
    }
    HandleIndicator();
}

// The clock moves in whole seconds, so the cards need a look only when it does.
void MissionMenu::Update() {
    if (missionObjects.empty() || !clock.To(GameManager::instance->GetUtcNow())) return;
    for (MissionObject* card : missionObjects) card->UpdateState();
    HandleIndicator();
}

void MissionMenu::UpdateView() { kSlots.UpdateButton(unlockMissionButton); }

void MissionMenu::HandleIndicator() {
    const auto finished = [](const MissionObject* card) { return card->GetMission().missionState == State::Finished; };
    NewIndicatorManager::SetIndicator(MissionsTabButton(), std::ranges::any_of(missionObjects, finished));
}

// The card of the new slot exists already but is hidden, so the callback only has to run the
// sorting, which also shows it.
void MissionMenu::UnlockNewElement() { kSlots.Offer(Bind(&MissionMenu::UpdateMissionObjects)); }

}  // namespace tarnwick
