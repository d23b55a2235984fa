#pragma once

#include "game/ui/windows/TabbedWindow.h"

namespace tarnwick {

// The panes that the tab bar opens over the skills.
class MainWindow : public TabbedWindow, public Single<MainWindow> {
public:
    enum Pane { kNone = -1, kHero, kInventory, kArmory, kMissions, kAchievements, kStore, kGuild };

    MainWindow() { MainWindow::DeactivateAllPanes(); }

    void ActivateContentPane(int index, bool playSound) override;
    void DeactivateAllPanes() override;
    // Opens that pane, or closes it when it is the open one, at the end of the frame.
    void ToggleContentPane(int index) { StartRoutine(ToggleAtFrameEnd(index)); }

    // kNone while all are closed.
    int OpenPane() const { return IsPaneShown(CurrentPaneIndex()) ? CurrentPaneIndex() : kNone; }

private:
    Routine ToggleAtFrameEnd(int index);
};

}  // namespace tarnwick
