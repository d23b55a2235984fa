#include "game/ui/windows/MainWindow.h"

#include "game/ui/sound/SoundManager.h"

namespace tarnwick {

REGISTER_COMPONENT(MainWindow);

// The window itself covers the skills, so it shows only while one of its panes does.
void MainWindow::ActivateContentPane(int index, bool playSound) {
    TabbedWindow::ActivateContentPane(index, playSound);
    if (OpenPane() != kNone) object.SetScale(1);
}

void MainWindow::DeactivateAllPanes() {
    TabbedWindow::DeactivateAllPanes();
    object.SetScale(0);
}

Routine MainWindow::ToggleAtFrameEnd(int index) {
    co_await EndOfFrame();
    if (OpenPane() != index) {
        ActivateContentPane(index, true);
        co_return;
    }
    DeactivateAllPanes();
    SoundManager::instance->PlayMenuToggleSound();
}

}  // namespace tarnwick
