#include "engine/widgets/Widgets.h"
#include "game/core/player/PlayerManager.h"
#include "game/ui/settings/SettingsMenu.h"

namespace tarnwick {

// The player's name, and the way to the settings.
class TopBar : public Component {
    void Awake() override {
        Widget<Button>("settingsButton").OnClick(this, [] { SettingsMenu::instance->ShowSettingsScreen(true); });
    }

    void UpdateView() override { usernameText.SetText(PlayerManager::instance->player.username); }

    Text& usernameText = Widget<Text>("usernameText");
};

REGISTER_COMPONENT(TopBar);

}  // namespace tarnwick
