/*
 * Lets a team be put together for one mission and hands it to the MissionManager when it is sent.
 * Each tap on a pet edits the staged team, and the whole window is then rebuilt from that list, so
 * the chips never hold state of their own. ShowMenu has to come first, since the other steps read
 * the card that it stores. For a mission that cannot be sent, the same layout serves as a
 * read-only view.
 */
#include "game/hero/missions/MissionDetailsMenu.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/Numbers.h"
#include "base/Strings.h"
#include "game/core/content/Formulas.h"
#include "game/core/content/Pet.h"
#include "game/hero/missions/MissionManager.h"
#include "game/hero/missions/MissionObject.h"
#include "game/hero/pets/PetTile.h"
#include "game/ui/prompts/ConfirmationPrompt.h"
#include "game/ui/sound/SoundManager.h"

namespace tarnwick {
namespace {

constexpr int kChanceWithoutWarning = 50;

}  // namespace

REGISTER_COMPONENT(MissionDetailsMenu);

void MissionDetailsMenu::Awake() {
    Widget<Button>("closeButton").OnClick(this, &MissionDetailsMenu::CloseMenu);
    sendButton.OnClick(this, &MissionDetailsMenu::StartMissionCheck);
    autofillButton.OnClick(this, &MissionDetailsMenu::Autofill);
}

void MissionDetailsMenu::ShowMenu(MissionObject& card) {
    missionObject = &card;
    // Set before the team and the rebuild, as both depend on it. A finished mission counts as in
    // progress too, because it cannot be sent.
    inProgress = !card.GetMission().CanBeSent();
    stagedPets = inProgress ? MissionManager::GetPetsOn(card.GetMission()) : MissionManager::Team();
    UpdateMenu();
    object.SetActive(true);
    SoundManager::instance->PlayButtonSound();
}

void MissionDetailsMenu::CloseMenu() {
    object.SetActive(false);
    SoundManager::instance->PlayMenuCloseSound();
}

void MissionDetailsMenu::UpdateMenu() {
    slotArea.DestroyChildren();
    // The chips go in before the placeholders, which top the area up to the slot count: 2 staged
    // pets in a mission of 5 leave 3 empty slots.
    for (const Pet* pet : stagedPets) AddChip(*pet, slotArea, &MissionDetailsMenu::UnstagePet);
    while (slotArea.ChildCount() < missionObject->GetMission().missionSlots) Instantiate("EmptyPetSlot", slotArea);

    rosterArea.DestroyChildren();
    for (const Pet* pet : MissionManager::GetFreePets()) {
        // A staged pet is still free until the team is sent, so it is skipped here, or it would
        // show in both areas.
        if (!Contains(stagedPets, pet)) AddChip(*pet, rosterArea, &MissionDetailsMenu::StagePet);
    }
    noPetsText.SetActive(rosterArea.ChildCount() == 0);

    autofillButton.SetActive(!inProgress);
    sendButton.SetText(inProgress ? "In Progress" : "Send!");
    sendButton.SetInteractable(!inProgress && !stagedPets.empty());
    UpdateDetailsText();
}

// The area and the tap handler go together: chips in the slots unstage their pet, those in the
// roster stage it. In progress, they get no handler at all.
void MissionDetailsMenu::AddChip(const Pet& pet, Object& area, void (MissionDetailsMenu::*onTap)(const Pet&)) {
    Button& chip = Instantiate<Button>("MissionPetElement", area);
    DressPetTile(chip, pet);
    chip.Widget<Text>("rankText").SetText(NumberText(pet.GetRank()));
    if (inProgress) return;
    // The handler keeps a reference to the pet, not a copy, so the pet has to outlive its chip.
    chip.OnClick(this, [this, &pet, onTap] {
        (this->*onTap)(pet);
        UpdateMenu();
        SoundManager::instance->PlayButtonSound();
    });
}

void MissionDetailsMenu::UpdateDetailsText() {
    const Mission& mission = missionObject->GetMission();
    // Capped for display, since a team above the required score goes past 100.
    const int chance = std::min(GetSuccessChance(), Mission::kCertain);
    detailsText.SetText(fmt::format("Name: {}\nRank: {}\nDuration: {} hours\nSuccess chance: {}", mission.GetName(),
                                    mission.missionRank, mission.GetHours(),
                                    Formulas::GetColoredTextSuccessChance(fmt::format("{}%", chance), chance)));
}

int MissionDetailsMenu::GetSuccessChance() const {
    const Mission& mission = missionObject->GetMission();
    // A mission under way uses the score stored with it, while a team still being staged is scored
    // afresh.
    return inProgress ? mission.GetSuccessChance() : mission.GetSuccessChance(MissionManager::GetScore(stagedPets));
}

void MissionDetailsMenu::StagePet(const Pet& pet) {
    // With every slot taken, the tap changes nothing; a pet has to be unstaged first.
    if (std::ssize(stagedPets) < missionObject->GetMission().missionSlots) stagedPets.push_back(&pet);
}

void MissionDetailsMenu::UnstagePet(const Pet& pet) { std::erase(stagedPets, &pet); }

void MissionDetailsMenu::Autofill() {
    // Replaces the whole team, including pets that were staged by hand.
    stagedPets = MissionManager::ChooseTeam(missionObject->GetMission());
    UpdateMenu();
    SoundManager::instance->PlayButtonSound();
}

void MissionDetailsMenu::StartMissionCheck() {
    // The chance is already rounded down, so 49.9 counts as 49 and asks first, while exactly 50
    // starts at once.
    if (GetSuccessChance() < kChanceWithoutWarning) {
        return ConfirmationPrompt::instance->ShowDecision(
            "Are you sure you want to start this mission with a success chance of less than 50%?",
            Bind(&MissionDetailsMenu::StartMission));
    }
    StartMission();
    SoundManager::instance->PlayMenuCloseSound();
}

// Reached directly or through the prompt, it sends the team as it is staged at that moment.
void MissionDetailsMenu::StartMission() {
    MissionManager::StartMission(*missionObject, stagedPets);
    object.SetActive(false);
}

}  // namespace tarnwick
