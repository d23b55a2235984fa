/*
 * Shows one applicant and asks for confirmation before the guild manager lets them in or turns
 * them away. SetPlayer fills the row and keeps the applicant, which both button handlers then
 * read.
 */
#include "game/social/guild/GuildApplicantElement.h"

#include <fmt/core.h>

#include "game/hero/look/CustomizationManager.h"
#include "game/social/guild/GuildManager.h"
#include "game/ui/feedback/Formatter.h"
#include "game/ui/prompts/ConfirmationPrompt.h"

namespace tarnwick {

REGISTER_COMPONENT(GuildApplicantElement);

void GuildApplicantElement::Awake() {
    Widget<Button>("acceptButton").OnClick(this, &GuildApplicantElement::InviteApplicant);
    Widget<Button>("declineButton").OnClick(this, &GuildApplicantElement::RemoveApplicant);
}

void GuildApplicantElement::SetPlayer(const GuildMember& value) {
    // A copy, so the row does not depend on the caller's list staying alive.
    applicant = value;
    const Player& player = applicant.player;
    Widget<Text>("nameText").SetText(player.username);
    Widget<Text>("descriptionText").SetText("\tHero Level: " + Formatter::FormatNumber(player.playerLevel));
    CustomizationManager::instance->GetPlayerObjectImage(player, Widget<Object>("avatarArea"));
    object.SetId(player.username);
}

// The answers do not depend on the row, which a refresh may replace while the question is open.
void GuildApplicantElement::InviteApplicant() {
    ConfirmationPrompt::instance->ShowDecision(
        fmt::format("Are you sure you want to invite {} to the guild?", Text::Escape(applicant.player.username)),
        [invited = applicant] { GuildManager::instance->AcceptApplication(invited); });
}

void GuildApplicantElement::RemoveApplicant() {
    // Declining needs no more than the title id, while accepting hands over the whole member.
    ConfirmationPrompt::instance->ShowDecision(
        fmt::format("Are you sure you want to remove {}'s application?", Text::Escape(applicant.player.username)),
        [titleId = applicant.playerTitleId] { GuildManager::instance->DeclineApplication(titleId); });
}

}  // namespace tarnwick
