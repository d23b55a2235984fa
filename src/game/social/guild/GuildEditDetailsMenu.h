#pragma once

#include "engine/widgets/Widgets.h"

namespace tarnwick {

// Where Officers and the Admin edit what the guild says of itself and who may join, and where the Admin disbands it.
class GuildEditDetailsMenu : public Component, public Single<GuildEditDetailsMenu> {
public:
    void Show();
    void Close(bool playSound);

private:
    void Awake() override;
    void LoadDetails();
    void SetPrivacy(bool open);
    void TogglePrivacy();
    void ConfirmDetails();
    static void AskToDisband();

    InputField& guildMessage = Widget<InputField>("guildMessage");
    InputField& guildDescription = Widget<InputField>("guildDescription");
    InputField& guildRequirement = Widget<InputField>("guildRequirement");
    Button& privacyButton = Widget<Button>("privacyButton");
    Button& disbandButton = Widget<Button>("disbandButton");

    // True for a guild that anybody may join.
    bool privacyState = false;
};

}  // namespace tarnwick
