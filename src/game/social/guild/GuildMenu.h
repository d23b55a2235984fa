#pragma once

#include <string_view>

#include "engine/widgets/Widgets.h"

namespace tarnwick {

class GuildMenuCreate;
class GuildMenuGuilded;
class GuildMenuGuildless;

// The guild pane: a title over one of three panels. The guild service switches them as its replies arrive.
class GuildMenu : public Component, public Single<GuildMenu> {
public:
    GuildMenu();

    void ActivateGuildUI();
    void ActivateGuildlessUI();
    void ActivateCreateGuildUI();
    // Takes down everything that belongs to a guild which the player is no longer in.
    void ShowGuildLost();

    GuildMenuGuilded& guildUI;
    GuildMenuGuildless& guildlessUI;
    GuildMenuCreate& createGuildUI;
    Text& titleText = Widget<Text>("titleText");

private:
    void Awake() override;
    void ShowPanel(const Component& panel, std::string_view title);
    static void ShowInfo();
};

}  // namespace tarnwick
