#pragma once

#include <string>

#include "engine/widgets/Widgets.h"

namespace tarnwick {

// What the two fight screens share: the leave button, the health bars and the ability buttons.
class CombatInterface : public Component {
public:
    // Showing it hands its bars to the fight, and readies its abilities.
    virtual void ShowInterface(bool state);

protected:
    void Awake() override;

private:
    void AskToLeave();

    const std::string leaveText = Setting<std::string>("leaveText");
};

}  // namespace tarnwick
