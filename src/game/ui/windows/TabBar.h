#pragma once

#include <vector>

#include "engine/widgets/Widgets.h"

namespace tarnwick {

// The buttons along the bottom: first the skills, then one for each pane of the main window. They take the colour of
// the current skill, and the one whose pane is open stands out.
class TabBar : public Component, public Single<TabBar> {
public:
    // For a MainWindow::Pane; kNone gives the skills button.
    Button& TabOf(int pane) const { return *tabs[pane + 1]; }

private:
    void Awake() override;
    void UpdateView() override;

    const std::vector<Button*> tabs = object.FindAll<Button>();
    const Color restingColor = tabs.front()->Background();
};

}  // namespace tarnwick
