/*
 * Works the tab bar's skill button: a tap goes to the main window while one of its panes is open,
 * and otherwise flips the skill menu.
 */
#include "game/activities/skilling/SkillMenuButton.h"

#include "game/activities/skilling/SkillMenu.h"
#include "game/ui/sound/SoundManager.h"
#include "game/ui/windows/MainWindow.h"

namespace tarnwick {

REGISTER_COMPONENT(SkillMenuButton);

void SkillMenuButton::Awake() {
    Widget<Button>().OnClick(this, [this] { ToggleMenu(true); });
}

void SkillMenuButton::ToggleMenu(bool playSound) {
    if (const int pane = MainWindow::instance->OpenPane(); pane != MainWindow::kNone) {
        MainWindow::instance->ToggleContentPane(pane);
        return;
    }
    SkillMenu::instance->ToggleMenu();
    // Read after the toggle, so the icon and the sound follow the state the menu has just entered.
    const bool open = SkillMenu::instance->GetMenuOpen();
    icon.SetSprite(open ? openSprite : closedSprite);
    if (!playSound) return;
    open ? SoundManager::instance->PlayOpenSkillMenuSound() : SoundManager::instance->PlayCloseSkillMenuSound();
}

void SkillMenuButton::CloseMenu() {
    if (SkillMenu::instance->GetMenuOpen()) ToggleMenu(false);
}

}  // namespace tarnwick
