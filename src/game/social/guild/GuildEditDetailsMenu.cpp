/*
 * Copies the guild's message, description, requirement and privacy into editable widgets, and
 * writes them back when the player confirms. Show reloads the widgets every time, so edits that
 * were cancelled are gone at the next opening. Confirming validates first, then stores the values
 * in GuildManager's guild and asks it to send them. Disbanding goes through a confirmation prompt
 * instead.
 */
#include "game/social/guild/GuildEditDetailsMenu.h"

#include <fmt/core.h>

#include "base/Numbers.h"
#include "game/social/guild/GuildManager.h"
#include "game/ui/prompts/ConfirmationPrompt.h"
#include "game/ui/prompts/InformationPrompt.h"
#include "game/ui/sound/SoundManager.h"
#include "game/ui/windows/InterfaceManager.h"

namespace tarnwick {

REGISTER_COMPONENT(GuildEditDetailsMenu);

void GuildEditDetailsMenu::Awake() {
    guildMessage.SetMaxLength(backend::kMaxGuildDetailLength);
    guildDescription.SetMaxLength(backend::kMaxGuildDetailLength);
    Widget<Button>("confirmButton").OnClick(this, &GuildEditDetailsMenu::ConfirmDetails);
    Widget<Button>("cancelButton").OnClick(this, [this] { Close(true); });
    privacyButton.OnClick(this, &GuildEditDetailsMenu::TogglePrivacy);
    disbandButton.OnClick(this, AskToDisband);
}

void GuildEditDetailsMenu::Show() {
    LoadDetails();
    object.SetActive(true);
}

void GuildEditDetailsMenu::Close(bool playSound) {
    object.SetActive(false);
    if (playSound) SoundManager::instance->PlayMenuCloseSound();
}

void GuildEditDetailsMenu::LoadDetails() {
    const Guild& guild = GuildManager::instance->guild;
    guildMessage.SetText(guild.guildMessage);
    guildDescription.SetText(guild.guildDescription);
    guildRequirement.SetText(NumberText(guild.guildRequirement));
    SetPrivacy(guild.guildPrivacy);
    // The role is read when the menu opens, so a hand-over during editing shows on the button
    // after the next Show.
    disbandButton.SetInteractable(GuildManager::instance->GetLocalMemberRole() == GuildMember::Role::Admin);
}

// Changes the button and privacyState alone; the guild keeps its old setting until ConfirmDetails
// copies the state over.
void GuildEditDetailsMenu::SetPrivacy(bool open) {
    privacyState = open;
    privacyButton.SetText(open ? "Open" : "Application Only");
    privacyButton.SetBackground(open ? InterfaceManager::uiGreen : InterfaceManager::uiRed);
}

void GuildEditDetailsMenu::TogglePrivacy() {
    SetPrivacy(!privacyState);
    SoundManager::instance->PlayButtonSound();
}

void GuildEditDetailsMenu::ConfirmDetails() {
    const std::optional<int> requirement = ParseInt(guildRequirement.GetText());
    // Text that holds no number is refused like one out of range, before any field of the guild is
    // touched.
    if (!requirement || *requirement < 0 || *requirement > backend::kMaxGuildRequirement) {
        return InformationPrompt::instance->ShowMessage("Please enter a Hero level requirement between 0 and 100.");
    }
    // The guild is written first because UpdateGuildDetails takes no arguments and sends what the
    // guild holds.
    Guild& guild = GuildManager::instance->guild;
    guild.guildMessage = guildMessage.GetText();
    guild.guildDescription = guildDescription.GetText();
    guild.guildRequirement = *requirement;
    guild.guildPrivacy = privacyState;
    GuildManager::instance->UpdateGuildDetails();
    SoundManager::instance->PlayButtonSound();
    Close(false);
}

void GuildEditDetailsMenu::AskToDisband() {
    ConfirmationPrompt::instance->ShowDecision(
        fmt::format("Are you sure you want to disband {}?", Text::Escape(GuildManager::instance->guild.guildName)),
        [] { GuildManager::instance->DisbandGuild(); });
}

}  // namespace tarnwick
