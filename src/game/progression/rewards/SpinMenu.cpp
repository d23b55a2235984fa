/*
 * Builds the ring of slots, starts spins and pays out their prizes. A spin in hand or a confirmed
 * purchase leads to StartSpin, which fixes the end time. Update then moves the light frame by
 * frame until that time has passed, and StopSpin grants the reward at litSlot. UpdateView reads
 * the same flag and slot to draw the ring, turn the pointer and lock the buttons. SpinManager must
 * hold its rewards before a spin ends, since StopSpin indexes them directly.
 */
#include "game/progression/rewards/SpinMenu.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/Numbers.h"
#include "base/Random.h"
#include "game/core/AppSettings.h"
#include "game/core/content/ItemDatabase.h"
#include "game/core/player/PlayerManager.h"
#include "game/core/save/SaveManager.h"
#include "game/progression/rewards/AdManager.h"
#include "game/progression/rewards/SpinElement.h"
#include "game/ui/feedback/LootFloatingText.h"
#include "game/ui/prompts/ConfirmationPrompt.h"
#include "game/ui/prompts/InformationPrompt.h"
#include "game/ui/sound/SoundManager.h"

namespace tarnwick {
namespace {

constexpr float kMinSpinTime = 5;
constexpr float kMaxSpinTime = 6;
constexpr float kRimRadius = 137;
constexpr float kDegreesPerSlot = 360.f / SpinManager::kSlots;

bool CanAffordSpin() {
    return PlayerManager::instance->GetItemCount(*ItemDatabase::instance->platinum) >= SpinManager::GetSpinCost();
}

}  // namespace

REGISTER_COMPONENT(SpinMenu);

void SpinMenu::Awake() {
    for (int slot = 0; slot < SpinManager::kSlots; ++slot) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(slot) / SpinManager::kSlots;
        SpinElement& element = Instantiate<SpinElement>("SpinSlot", wheel);
        element.object.SetId(fmt::format("slot{}", slot));
        // Slot 0 gets the offset (0, -137), and slot 4, a quarter turn on, gets (137, 0).
        // UpdateView turns the pointer by the same division of the circle.
        element.object.SetOffset({kRimRadius * std::sin(angle), -kRimRadius * std::cos(angle)});
        spinElements.push_back(&element);
    }
    Widget<Button>("infoButton").OnClick(this, ShowInfo);
    exitButton.OnClick(this, &SpinMenu::CloseMenu);
    spinButton.OnClick(this, &SpinMenu::HandleSpinButton);
    viewButton.OnClick(this, [] { AdManager::instance->ShowSpinRewardedVideo(); });
}

void SpinMenu::OpenMenu() {
    viewButton.SetActive(AppSettings::videoOffersEnabled);
    object.SetActive(true);
    SoundManager::instance->PlayButtonSound();
}

void SpinMenu::CloseMenu() {
    object.SetActive(false);
    SoundManager::instance->PlayMenuCloseSound();
}

void SpinMenu::ShowInfo() {
    InformationPrompt::instance->ShowMessage(
        "You can spin to win rewards for free every day! Each item on the wheel has the same chance to be chosen "
        "(6.25%).");
}

void SpinMenu::HandleSpinButton() {
    // A reference, so that the decrement below reaches the player's record.
    int& spins = PlayerManager::instance->player.spins;
    if (spins > 0) {
        --spins;
        return StartSpin();
    }
    if (!CanAffordSpin()) return;
    ConfirmationPrompt::instance->ShowDecision(
        fmt::format("Are you sure you want to spin again for {} platinum?", NumberText(SpinManager::GetSpinCost())),
        Bind(&SpinMenu::BuySpin));
}

// Runs once the prompt is answered, when the balance may differ from the one HandleSpinButton saw.
// The result of Pay therefore decides whether a spin starts.
void SpinMenu::BuySpin() {
    PlayerManager& manager = *PlayerManager::instance;
    if (!manager.Pay(*ItemDatabase::instance->platinum, SpinManager::GetSpinCost())) return;
    StartSpin();
    // GetSpinCost depends on this count, so it is raised only after the present spin has been paid
    // for at the old price.
    manager.player.dailySpinsPurchased = SaturatingAdd(manager.player.dailySpinsPurchased, 1);
}

void SpinMenu::StartSpin() {
    spinning = true;
    // Drawing the end time settles the prize too, because the lit slot follows from the time
    // alone: an end at 12.5 seconds gives 200 steps, which is slot 8.
    endTime = Time::Now() + Random::Range(kMinSpinTime, kMaxSpinTime);
    SoundManager::instance->PlaySpinningSound();
}

void SpinMenu::Update() {
    if (!spinning) return;
    // The light stops where it stood at the end time itself, so the frame rate has no say in the prize.
    const int slot = SpinManager::GetLitSlot(std::min(Time::Now(), endTime));
    // The exchange stores the new slot and yields the old one, so the sound plays only in frames
    // where the light has moved.
    if (std::exchange(litSlot, slot) != slot) SoundManager::instance->PlaySpinningSound();
    // The clamp above has already set litSlot to the slot of the end time, and StopSpin relies on
    // that.
    if (Time::Now() > endTime) StopSpin();
}

void SpinMenu::StopSpin() {
    spinning = false;
    const SpinReward reward = SpinManager::instance->GetRewards()[litSlot];
    PlayerManager::instance->AddItem(*reward.item, reward.amount);
    // Saving comes after the grant, so that the prize is part of what is saved.
    SaveManager::instance->InitiateDataSave(true, false);
    LootFloatingText::Spawn(spinButton, NumberText(reward.amount), *reward.item);
    SoundManager::instance->PlaySpinRewardSound();
}

void SpinMenu::UpdateView() {
    const std::vector<SpinReward>& rewards = SpinManager::instance->GetRewards();
    for (int slot = 0; slot < std::ssize(rewards); ++slot) spinElements[slot]->Show(rewards[slot], slot == litSlot);
    // Before the first spin litSlot is -1, and the pointer rests at slot 0 although no slot is
    // drawn as chosen. Slot 4 turns it by 90 degrees.
    pointer.SetRotation(kDegreesPerSlot * static_cast<float>(std::max(litSlot, 0)));
    exitButton.SetInteractable(!spinning);
    UpdateSpinButton();
    UpdateOfferButton();
}

void SpinMenu::UpdateSpinButton() {
    const int spins = PlayerManager::instance->player.spins;
    const double cost = SpinManager::GetSpinCost();
    spinButton.SetInteractable(!spinning && (spins > 0 || CanAffordSpin()));
    // The cost is tracked as well, because a bought spin changes the price on the label while the
    // number of spins stays at 0.
    if (!shownSpins.To(spins, cost)) return;
    platinumImage.SetActive(spins <= 0);
    spinButton.SetText(spins > 0 ? fmt::format("Spin! ({})", spins)
                                 : fmt::format("Spin Again!\n-{} Platinum", NumberText(cost)));
}

void SpinMenu::UpdateOfferButton() {
    const int left = SpinManager::GetOfferSpinsLeft();
    // With no offers left there is nothing to wait for, so the label shows the 0 and not the
    // loading text.
    const bool ready = AdManager::instance->adLoaded || left == 0;
    viewButton.SetInteractable(ready && left > 0 && !spinning);
    if (!shownOffer.To(left, ready)) return;
    viewButton.SetText(ready ? fmt::format("View Ad For\nFree Spin! ({})", left) : "Loading Ad...");
}

}  // namespace tarnwick
