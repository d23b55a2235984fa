#pragma once

#include <vector>

#include "engine/widgets/Widgets.h"

namespace tarnwick {

// Shows at most one of its object's children at a time. The others are only shrunk to nothing, so they keep running.
class TabbedWindow : public Component {
public:
    virtual void ActivateContentPane(int index, bool playSound);
    virtual void DeactivateAllPanes();
    // Both wrap round.
    void ActiveNextContentPane() { Slide(1); }
    void ActivePreviousContentPane() { Slide(-1); }

    // The pane last activated, whether or not it is still shown.
    int CurrentPaneIndex() const { return currentPaneIndex; }
    bool IsPaneShown(int index) const { return contentPanes[index]->Scale().x > 0; }

protected:
    void ShowOnly(int index);

private:
    void Awake() override;
    void Slide(int step);

    const std::vector<Object*> contentPanes = object.Children();
    int currentPaneIndex = 0;
};

}  // namespace tarnwick
