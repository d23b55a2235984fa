/*
 * Connects the bottom buttons to the main window's panes, and recolours them from the current
 * skill and the open pane at each view update.
 */
#include "game/ui/windows/TabBar.h"

#include "game/ui/windows/MainWindow.h"
#include "game/ui/windows/TabbedWindowSkills.h"

namespace tarnwick {
namespace {

constexpr float kRestingSkillShare = 0.14f;
constexpr Color kRestingTint{0.78f, 0.76f, 0.88f, 1};

}  // namespace

REGISTER_COMPONENT(TabBar);

void TabBar::Awake() {
    // With eight buttons this covers panes 0 to 6; the first button, for the skills, gets no
    // listener here.
    for (int pane = 0; pane + 1 < std::ssize(tabs); ++pane) {
        TabOf(pane).OnClick(this, [pane] { MainWindow::instance->ToggleContentPane(pane); });
    }
}

void TabBar::UpdateView() {
    const Color skillColor = SkillsList::GetColor(TabbedWindowSkills::instance->CurrentSkill()).BehindText();
    // With no pane open, the index -1 picks the skills button, which then stands out.
    const Button& openTab = TabOf(MainWindow::instance->OpenPane());
    for (Button* tab : tabs) {
        const bool open = tab == &openTab;
        tab->SetBackground(open ? skillColor.Shaded(1.2f) : Lerp(restingColor, skillColor, kRestingSkillShare));
        tab->SetTint(open ? Color::White() : kRestingTint);
    }
}

}  // namespace tarnwick
