#pragma once

#include <string>
#include <vector>

#include "engine/widgets/Widgets.h"

namespace tarnwick {

// What marks a dialog, a window or any other card that dims the screen behind it. The back key answers the one on top
// as its `back` button would, and news waits while any of them is open.
class ModalLayer : public Component {
public:
    ModalLayer();
    ~ModalLayer() override;

    // The open one that lies over all others, or null.
    static ModalLayer* Topmost();
    static bool AnyOpen();

    // Presses the button that closes it. False when it has none that can be pressed now, as with a question that must
    // be answered.
    bool Close();

private:
    void Awake() override;

    // The id of the button that the back key presses; empty for none.
    const std::string back = Setting<std::string>("back", "closeButton");
    Button* backButton = nullptr;
};

}  // namespace tarnwick
