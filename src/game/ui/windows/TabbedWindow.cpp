/*
 * Switches panes by setting their widths, and remembers the last one activated even after all are
 * hidden.
 */
#include "game/ui/windows/TabbedWindow.h"

#include "game/ui/feedback/Printer.h"
#include "game/ui/sound/SoundManager.h"

namespace tarnwick {

void TabbedWindow::Awake() {
    if (contentPanes.empty()) {
        Printer::Error("Could not set up content panes because the content panes list is null or empty.");
    }
}

void TabbedWindow::ShowOnly(int index) {
    // An index that matches no pane, such as -1, hides them all.
    for (int i = 0; i < std::ssize(contentPanes); ++i) contentPanes[i]->SetScale({i == index ? 1.f : 0.f, 1});
}

void TabbedWindow::ActivateContentPane(int index, bool playSound) {
    if (index < 0 || index >= std::ssize(contentPanes)) {
        Printer::Error(
            "Could not switch to the requested content pane because the requested pane index is out of bounds or the "
            "content panes list is null.");
        return;
    }
    // Reached only with a valid index, so a refused one leaves both the view and the remembered
    // pane unchanged.
    ShowOnly(index);
    currentPaneIndex = index;
    if (playSound) SoundManager::instance->PlayMenuToggleSound();
}

void TabbedWindow::DeactivateAllPanes() { ShowOnly(-1); }

void TabbedWindow::Slide(int step) {
    const int count = static_cast<int>(contentPanes.size());
    if (count == 0) return;
    // Adding the count keeps the remainder from going negative: of 9 panes, a step of -1 from pane
    // 0 gives 8.
    ActivateContentPane((currentPaneIndex + step + count) % count, false);
    SoundManager::instance->PlaySlideSound();
}

}  // namespace tarnwick
