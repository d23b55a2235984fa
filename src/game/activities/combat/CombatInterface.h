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
    // A subclass that overrides these calls them first.
    void Awake() override;
    void UpdateView() override;

private:
    void AskToLeave();

    Button& leaveButton = Widget<Button>("leaveButton");
    const std::string leaveText = Setting<std::string>("leaveText");
};

}  // namespace tarnwick
