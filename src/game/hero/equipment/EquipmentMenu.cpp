/*
 * Runs the Hero screen: its buttons, the avatar and the level bar. Awake connects the buttons to
 * the windows they open. UpdateView keeps the level bar in step with the player record, while the
 * avatar is redrawn by a call to LoadPlayerAvatar.
 */
#include "game/hero/equipment/EquipmentMenu.h"

#include "base/Numbers.h"
#include "game/core/content/Formulas.h"
#include "game/core/content/GameSettings.h"
#include "game/core/player/PlayerManager.h"
#include "game/hero/enchants/EnchantMenu.h"
#include "game/hero/enchants/LoadoutsMenu.h"
#include "game/hero/equipment/StatInformationMenu.h"
#include "game/hero/look/CustomizationManager.h"
#include "game/hero/look/CustomizationScreen.h"
#include "game/hero/pets/PetMenu.h"
#include "game/progression/mail/MailMenu.h"
#include "game/progression/talents/TalentsMenu.h"
#include "game/social/leaderboards/LeaderboardMenu.h"
#include "game/ui/feedback/Formatter.h"
#include "game/ui/feedback/NewIndicatorManager.h"
#include "game/ui/prompts/InformationPrompt.h"
#include "game/ui/sound/SoundManager.h"
#include "game/ui/windows/MainWindow.h"
#include "game/ui/windows/TabBar.h"

namespace tarnwick {

REGISTER_COMPONENT(EquipmentMenu);

// The handlers look up each window at the press and not here, so the other windows need not be
// ready when this runs.
void EquipmentMenu::Awake() {
    Widget<Button>("statInfoButton").OnClick(this, [] { StatInformationMenu::instance->ShowMenu(); });
    Widget<Button>("petCollectionOpenButton").OnClick(this, [] { PetMenu::instance->ShowMenu(); });
    Widget<Button>("enchantsOpenButton").OnClick(this, [] { EnchantMenu::instance->ShowMenu(); });
    Widget<Button>("loadoutsButton").OnClick(this, [] { LoadoutsMenu::instance->ShowMenu(); });
    Widget<Button>("customizationButton").OnClick(this, [] {
        CustomizationScreen::instance->ShowScreen(true, true);
        // Played here, whereas a window such as LoadoutsMenu plays it in its own ShowMenu.
        SoundManager::instance->PlayButtonSound();
    });
    talentsButton.OnClick(this, [] { TalentsMenu::instance->ShowMenu(); });
    mailOpenButton.OnClick(this, [] { MailMenu::instance->ShowMenu(); });
    Widget<Button>("leaderboardsOpenButton").OnClick(this, [] { LeaderboardMenu::instance->ShowMenu(); });
    Widget<Button>("infoButton").OnClick(this, [] {
        InformationPrompt::instance->ShowMessage(
            "You can view equipped gear, pets, stats, enchantments, and Hero level here. Leveling your Hero level "
            "unlocks Talent Prisms, which can be used to choose talents.");
    });
}

void EquipmentMenu::LoadPlayerAvatar() {
    // Emptied before it is handed on for the new avatar, so that repeated calls do not stack one
    // picture on another.
    playerObjectImage.DestroyChildren();
    CustomizationManager::instance->GetPlayerObjectImage(PlayerManager::instance->player, playerObjectImage);
}

void EquipmentMenu::IndicateNewPrism() {
    NewIndicatorManager::IndicateObject(talentsButton);
    NewIndicatorManager::IndicateObject(TabBar::instance->TabOf(MainWindow::kHero));
}

void EquipmentMenu::UpdateView() {
    const Player& player = PlayerManager::instance->player;
    const double level = player.playerLevel;
    // Goes on only when the level or the experience differs from what was last shown, which spares
    // formatting the same texts at each update.
    if (!shownProgress.To(level, player.playerXp)) return;

    const bool capped = level >= GameSettings::Get().maxPlayerLevel;
    // Level 0 starts from no experience, without asking the formula.
    const double from = level <= 0 ? 0 : Formulas::GetXpRequiredForPlayerLevel(level);
    const double to = Formulas::GetXpRequiredForPlayerLevel(level + 1);
    playerLevelText.SetText("Level: " + NumberText(level));
    // Experience is a running total, so the start of the level is taken off first. Between 1000
    // and 1500, a total of 1200 puts the bar at 0.4, and the text shows the 300 still to earn. At
    // the cap the bar is simply full.
    playerLevelSlider.SetValue(capped ? 1 : static_cast<float>((player.playerXp - from) / (to - from)));
    playerLevelSliderText.SetText(capped ? "Max XP" : Formatter::FormatNumber(to - player.playerXp));
}

}  // namespace tarnwick
