#pragma once

#include "engine/widgets/Widgets.h"

namespace tarnwick {

// Names a new guild.
class GuildMenuCreate : public Component {
public:
    // From the player's yes until the requests have ended, however they end.
    bool creatingGuild = false;

private:
    void Awake() override;
    void UpdateView() override;
    void AskToCreate();

    Button& createButton = Widget<Button>("createButton");
    Button& cancelButton = Widget<Button>("cancelButton");
    InputField& guildNameField = Widget<InputField>("guildNameField");
};

}  // namespace tarnwick
