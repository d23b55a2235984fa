/*
 * Shows one guild from the finder and lets the player join or apply. SetGuild keeps a copy of the
 * document, from which Offer derives the button and ApplyToGuild takes the id.
 */
#include "game/social/guild/GuildElement.h"

#include <fmt/core.h>

#include "game/core/player/PlayerManager.h"
#include "game/social/guild/GuildManager.h"
#include "game/ui/sound/SoundManager.h"
#include "game/ui/windows/InterfaceManager.h"

namespace tarnwick {

REGISTER_COMPONENT(GuildElement);

void GuildElement::SetGuild(const backend::GuildDocument& value) {
    guild = value;
    Widget<Text>("nameText")
        .SetText(fmt::format("{} ({}/{})", guild.guildName, guild.guildSize, backend::kMaxGuildPlayers));
    Widget<Text>("requirementText").SetText(fmt::format("\tRequired Hero Level: {}", guild.guildRequirement));
    Text& descriptionText = Widget<Text>("descriptionText");
    descriptionText.SetText(guild.guildDescription);
    descriptionText.SetActive(!guild.guildDescription.empty());
    object.SetId(guild.guildName);
    Offer();
}

// A hero below the requirement gets a disabled button. Otherwise an open guild with a free place
// says "Join", while a full or closed one says "Apply".
void GuildElement::Offer() {
    const bool qualifies = PlayerManager::instance->player.playerLevel >= guild.guildRequirement;
    const bool open = guild.guildPrivacy && guild.guildSize < backend::kMaxGuildPlayers;
    joinButton.SetInteractable(qualifies);
    joinButton.SetText(!qualifies ? "Hero Level Too Low" : open ? "Join" : "Apply");
    joinButton.SetBackground(open ? InterfaceManager::uiGreen : InterfaceManager::uiMainColor);
}

void GuildElement::ApplyToGuild() {
    // Offer is the failure callback: it undoes SetApplied, so the player can try again. After a
    // success the button stays disabled, which prevents a second request.
    GuildManager::instance->ApplyToGuild(guild.guildId, Bind(&GuildElement::Offer));
    SetApplied();
    SoundManager::instance->PlayButtonSound();
}

void GuildElement::SetApplied() {
    joinButton.SetText("Applied");
    joinButton.SetInteractable(false);
}

}  // namespace tarnwick
