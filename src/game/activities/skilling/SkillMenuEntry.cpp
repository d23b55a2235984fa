/*
 * Turns a tap on a skill's entry into a change of pane, and repaints the entry from the player's
 * state. UpdateView derives the mark and the border afresh from the managers and stores nothing
 * here, while HandleButton passes the tap on to the menu button, the skill tabs and the main
 * window.
 */
#include "game/activities/skilling/SkillMenuEntry.h"

#include "game/activities/combat/SlayerInterface.h"
#include "game/activities/skilling/SkillMenuButton.h"
#include "game/core/AppSettings.h"
#include "game/core/player/PlayerManager.h"
#include "game/ui/windows/InterfaceManager.h"
#include "game/ui/windows/MainWindow.h"
#include "game/ui/windows/TabbedWindowSkills.h"

namespace tarnwick {

REGISTER_COMPONENT(SkillMenuEntry);

void SkillMenuEntry::Awake() {
    button.OnClick(this, &SkillMenuEntry::HandleButton);
    button.SetBackground(SkillsList::GetColor(skill).BehindText());
    activityImage.SetActive(skill != SkillsList::Skills::Slayer);
}

void SkillMenuEntry::UpdateView() {
    const PlayerManager& manager = *PlayerManager::instance;
    // The setting chooses which of the manager's two activity tests lights the mark.
    const bool busy =
        AppSettings::activityIndicatorEnabled ? manager.SkillCompletelyActive(skill) : manager.SkillActive(skill);
    activityImage.SetBackground(busy ? InterfaceManager::hpHealingColor : InterfaceManager::uiDarkGray);
    button.SetBorder(TabbedWindowSkills::instance->ContentPaneActive(skill) ? Color::White() : Color::Clear());
}

// An entry that closes the menu sounds its closing instead of the pane's. Either way the panes of the main window
// close, so that the skill shows.
void SkillMenuEntry::HandleButton() {
    if (toggleMenu) SkillMenuButton::instance->ToggleMenu(true);
    // During combat a tap on Slayer goes to the combat interface instead of switching the skill
    // tab.
    if (skill == SkillsList::Skills::Slayer && PlayerManager::instance->inCombat) {
        SlayerInterface::instance->MinimizeInterface(false);
    } else {
        TabbedWindowSkills::instance->ActivateContentPane(TabbedWindowSkills::PaneOf(skill), !toggleMenu);
    }
    MainWindow::instance->DeactivateAllPanes();
}

}  // namespace tarnwick
