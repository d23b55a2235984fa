/*
 * Lets a player without a guild search for one or go on to found one. SearchGuildButton empties
 * the list, starts the request and locks the button; AddGuildRow then adds results, and EndSearch
 * unlocks the button. One notice serves two purposes: it shows the invitation before a search and
 * "No guilds found." after a fruitless one.
 */
#include "game/social/guild/GuildMenuGuildless.h"

#include <fmt/core.h>

#include "base/Strings.h"
#include "game/core/player/PlayerManager.h"
#include "game/social/guild/GuildElement.h"
#include "game/social/guild/GuildManager.h"
#include "game/social/guild/GuildMenu.h"
#include "game/ui/sound/SoundManager.h"

namespace tarnwick {

REGISTER_COMPONENT(GuildMenuGuildless);

void GuildMenuGuildless::Awake() {
    createGuildButton.OnClick(this, CreateGuildButton);
    searchGuildButton.OnClick(this, &GuildMenuGuildless::SearchGuildButton);
    searchInputField.SetMaxLength(backend::kMaxGuildNameLength);
    searchInputField.OnSubmit(this, [this](const std::string&) {
        // Enter would otherwise get past the locked button and start a second search while one is
        // running.
        if (searchGuildButton.IsInteractable()) SearchGuildButton();
    });
}

void GuildMenuGuildless::UpdateView() {
    const bool allowed = PlayerManager::instance->player.playerLevel >= GuildManager::kLevelToCreateGuild;
    // The button is touched only when the answer changes, not on every view update.
    if (!mayCreate.To(allowed)) return;
    createGuildButton.SetInteractable(allowed);
    createGuildButton.SetText(
        allowed ? "Create Guild"
                : fmt::format("Create Guild\n(Requires Level {} Hero)", GuildManager::kLevelToCreateGuild));
}

void GuildMenuGuildless::CreateGuildButton() {
    GuildMenu::instance->ActivateCreateGuildUI();
    SoundManager::instance->PlayButtonSound();
}

void GuildMenuGuildless::SearchGuildButton() {
    ClearRows();
    // ClearRows has just shown the invitation, which must not stand there during a search.
    emptyNotice.SetActive(false);
    const std::string name(Trim(searchInputField.GetText()));
    // An empty search field asks for random guilds instead of a name.
    name.empty() ? GuildManager::instance->GetRandomGuilds() : GuildManager::instance->SearchGuilds(name);
    SoundManager::instance->PlayButtonSound();
    searchGuildButton.SetText("Searching...");
    searchGuildButton.SetInteractable(false);
}

// Has to be called after every search, even a failed one, or the button stays locked. The notice
// appears only if no rows have arrived.
void GuildMenuGuildless::EndSearch() {
    searchGuildButton.SetText("Search");
    searchGuildButton.SetInteractable(true);
    emptyText.SetText("No guilds found.");
    emptyNotice.SetActive(guildElements.ChildCount() == 0);
}

void GuildMenuGuildless::AddGuildRow(const backend::GuildDocument& guild) {
    Instantiate<GuildElement>("GuildRow", guildElements).SetGuild(guild);
    emptyNotice.SetActive(false);
}

void GuildMenuGuildless::ClearRows() {
    guildElements.DestroyChildren();
    // Restores the invitation, since an earlier EndSearch may have replaced the text.
    emptyText.SetText(invitation);
    emptyNotice.SetActive(true);
}

}  // namespace tarnwick
