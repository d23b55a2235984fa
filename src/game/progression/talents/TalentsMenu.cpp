/*
 * Runs the talents window: Awake builds the trees and their tabs once, ShowMenu and CloseMenu show
 * and hide them, and ActivateFrame keeps a single tree visible. A reset passes from the button
 * through ResetTalents, which asks the player, to Reset, which takes the platinum and gives back
 * the prisms. UpdateView keeps that button usable just while the player can afford it.
 */
#include "game/progression/talents/TalentsMenu.h"

#include "base/Numbers.h"
#include "game/core/content/ItemDatabase.h"
#include "game/core/player/PlayerManager.h"
#include "game/hero/equipment/EquipmentMenu.h"
#include "game/progression/talents/TalentTree.h"
#include "game/ui/feedback/NewIndicatorManager.h"
#include "game/ui/prompts/ConfirmationPrompt.h"
#include "game/ui/prompts/InformationPrompt.h"
#include "game/ui/sound/SoundManager.h"
#include "game/ui/windows/MainWindow.h"
#include "game/ui/windows/TabBar.h"

namespace tarnwick {
namespace {

// In platinum.
constexpr int kResetCost = 100;

bool CanAffordReset() { return PlayerManager::instance->GetItemCount(*ItemDatabase::instance->platinum) >= kResetCost; }

void Reset() {
    PlayerManager& manager = *PlayerManager::instance;
    const ItemDatabase& items = *ItemDatabase::instance;
    // Payment comes first and may fail, as the balance can have changed while the prompt stood
    // open; the talents are then left as they were.
    if (!manager.Pay(*items.platinum, kResetCost)) return;
    manager.player.talents.Clear();
    // Their cap is the hero's level, which is also how many have been earned.
    manager.AddItem(*items.talentPrism, items.talentPrism->GetUniqueAmount());
}

}  // namespace

REGISTER_COMPONENT(TalentsMenu);

void TalentsMenu::Awake() {
    Widget<Button>("closeButton").OnClick(this, &TalentsMenu::CloseMenu);
    Widget<Button>("infoButton").OnClick(this, ShowInfo);
    resetButton.OnClick(this, ResetTalents);
    Widget<Text>("resetCostText").SetText(NumberText(kResetCost));

    // One index serves as the Talent::Tree value, the place in kTreeNames and the place in both
    // vectors, so the toggles must stand in the order of the enum and be no more than its trees.
    for (int index = 0; index < std::ssize(tabButtons); ++index) {
        TalentTree& tree = Instantiate<TalentTree>("TalentTree", Widget<Object>("trees"));
        tree.Grow(static_cast<Talent::Tree>(index));
        tabFrames.push_back(&tree.object);
        tabButtons[index]->SetText(Talent::kTreeNames[index]);
        tabButtons[index]->OnClick(this, [this, index] { ActivateFrame(index, true); });
    }
    // Needs tabFrames filled, hence after the loop.
    ActivateFrame(0, false);
}

void TalentsMenu::ShowMenu() {
    // Opening the window takes away the marks that lead to it, on the equipment menu's button and
    // on the hero tab.
    NewIndicatorManager::RemoveIndicator(EquipmentMenu::instance->talentsButton);
    NewIndicatorManager::RemoveIndicator(TabBar::instance->TabOf(MainWindow::kHero));
    object.SetActive(true);
    SoundManager::instance->PlayButtonSound();
}

void TalentsMenu::CloseMenu() {
    object.SetActive(false);
    SoundManager::instance->PlayMenuCloseSound();
}

void TalentsMenu::ActivateFrame(int index, bool playSound) {
    tabButtons[index]->SetOnWithoutNotify(true);
    for (Object* frame : tabFrames) frame->SetActive(frame == tabFrames[index]);
    if (playSound) SoundManager::instance->PlayButtonSound();
}

void TalentsMenu::UpdateView() { resetButton.SetInteractable(CanAffordReset()); }

void TalentsMenu::ResetTalents() {
    ConfirmationPrompt::instance->ShowDecision("Are you sure you want to reset your talents?", Reset);
}

void TalentsMenu::ShowInfo() {
    InformationPrompt::instance->ShowMessage(
        "Talents provide a boost to certain aspects of the game. Talent Prisms are required to select talents and can "
        "be "
        "gained by increasing your Hero level. Your Hero gains XP by training skills or prestiging.");
}

}  // namespace tarnwick
