#pragma once

#include "engine/widgets/Widgets.h"

namespace tarnwick {

// The settings, the links, the way to the account screen and the credits. A changed flag takes effect at once and
// reaches the device with the next save.
class SettingsMenu : public Component, public Single<SettingsMenu> {
public:
    void ShowSettingsScreen(bool state);

private:
    void Awake() override;
    void UpdateView() override;
    void BindToggles();
    void BindLinks();
    void ViewCredits() const;

    std::vector<Button*> toggleButtons;
    const std::string linkDeveloperGoogle = Setting<std::string>("linkDeveloperGoogle");
    const std::string linkDeveloperIOS = Setting<std::string>("linkDeveloperIOS");
    const std::string credits = Setting<std::string>("credits");
};

}  // namespace tarnwick
