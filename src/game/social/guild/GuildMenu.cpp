/*
 * Switches the guild pane between the player's guild, the guild finder and the form for a new
 * guild. Each Activate method goes through ShowPanel, which shows one panel, hides the others and
 * sets the title. The pane starts on the finder, and ShowGuildLost returns to it.
 */
#include "game/social/guild/GuildMenu.h"

#include "game/social/guild/GuildDonateMenu.h"
#include "game/social/guild/GuildEditDetailsMenu.h"
#include "game/social/guild/GuildManager.h"
#include "game/social/guild/GuildMenuCreate.h"
#include "game/social/guild/GuildMenuGuilded.h"
#include "game/social/guild/GuildMenuGuildless.h"
#include "game/social/guild/GuildPendingApplicationsMenu.h"
#include "game/ui/prompts/InformationPrompt.h"

namespace tarnwick {

REGISTER_COMPONENT(GuildMenu);

// The header only forward-declares the panel types, so the panels are looked up here, where the
// types are complete.
GuildMenu::GuildMenu()
    : guildUI(Widget<GuildMenuGuilded>()),
      guildlessUI(Widget<GuildMenuGuildless>()),
      createGuildUI(Widget<GuildMenuCreate>()) {}

void GuildMenu::Awake() {
    Widget<Button>("infoButton").OnClick(this, ShowInfo);
    ActivateGuildlessUI();
}

void GuildMenu::ActivateGuildUI() {
    ShowPanel(guildUI, GuildManager::instance->guild.guildName);
    // The finder's results are dropped once the player has a guild, so returning there starts with
    // the invitation again.
    guildlessUI.ClearRows();
}

void GuildMenu::ActivateGuildlessUI() { ShowPanel(guildlessUI, "Guild Finder"); }

void GuildMenu::ActivateCreateGuildUI() { ShowPanel(createGuildUI, "New Guild"); }

void GuildMenu::ShowPanel(const Component& panel, std::string_view title) {
    // Panels are told apart by address, so the argument has to be one of these three or all of
    // them end up hidden.
    for (Object* each : {&guildUI.object, &guildlessUI.object, &createGuildUI.object}) {
        each->SetActive(each == &panel.object);
    }
    titleText.SetText(title);
}

void GuildMenu::ShowGuildLost() {
    ActivateGuildlessUI();
    guildUI.Clear();
    GuildDonateMenu::instance->Close(false);
    GuildEditDetailsMenu::instance->Close(false);
    GuildPendingApplicationsMenu::instance->Close(false);
    // GuildMenuGuilded asks this menu for waiting applicants on each update, so old ones would
    // keep its badge lit.
    GuildPendingApplicationsMenu::instance->SetApplicants({});
}

void GuildMenu::ShowInfo() {
    InformationPrompt::instance->ShowMessage(
        "Join or create a guild to participate in guild events with other players and earn rewards. ");
}

}  // namespace tarnwick
