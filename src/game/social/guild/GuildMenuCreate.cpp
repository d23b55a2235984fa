/*
 * Takes the name for a new guild, asks for confirmation and passes the name to the guild manager.
 * While creatingGuild is set, both buttons are disabled, so a second request can't be started and
 * the form can't be cancelled.
 */
#include "game/social/guild/GuildMenuCreate.h"

#include <fmt/core.h>

#include "base/Strings.h"
#include "game/social/guild/GuildManager.h"
#include "game/social/guild/GuildMenu.h"
#include "game/ui/prompts/ConfirmationPrompt.h"
#include "game/ui/sound/SoundManager.h"

namespace tarnwick {

REGISTER_COMPONENT(GuildMenuCreate);

void GuildMenuCreate::Awake() {
    guildNameField.SetMaxLength(backend::kMaxGuildNameLength);
    createButton.OnClick(this, &GuildMenuCreate::AskToCreate);
    cancelButton.OnClick(this, [] {
        GuildMenu::instance->ActivateGuildlessUI();
        SoundManager::instance->PlayMenuCloseSound();
    });
}

void GuildMenuCreate::UpdateView() {
    // A name of nothing but blanks counts as empty.
    createButton.SetInteractable(!creatingGuild && !Trim(guildNameField.GetText()).empty());
    cancelButton.SetInteractable(!creatingGuild);
}

void GuildMenuCreate::AskToCreate() {
    // The trimmed name is fixed when the question is asked, so later typing can't change what is
    // confirmed. Only the question gets the escaped form.
    const std::string name(Trim(guildNameField.GetText()));
    ConfirmationPrompt::instance->ShowDecision(
        fmt::format("Are you sure you want to create guild: {}?", Text::Escape(name)), Bind([this, name] {
            // Nothing in this class resets the flag; whoever handles the end of the requests must
            // do so.
            creatingGuild = true;
            GuildManager::instance->CreateGuild(name);
        }));
}

}  // namespace tarnwick
