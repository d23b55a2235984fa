/*
 * Fills one row of the guild's member list and offers the promote and demote buttons that the
 * local player's role permits. SetPlayer is the entry: it stores the member, sets the buttons,
 * then draws the record if the member has a save. Both buttons lead through Ask, which puts a
 * question and on a yes calls the guild manager's PromoteMember with a flag for the direction.
 */
#include "game/social/guild/GuildMemberElement.h"

#include <fmt/core.h>

#include "base/Numbers.h"
#include "game/core/account/LoginManager.h"
#include "game/core/player/PlayerManager.h"
#include "game/core/startup/GameManager.h"
#include "game/hero/look/CustomizationManager.h"
#include "game/social/guild/GuildManager.h"
#include "game/social/inspection/PlayerInspectMenu.h"
#include "game/ui/feedback/Formatter.h"
#include "game/ui/prompts/ConfirmationPrompt.h"
#include "game/ui/windows/InterfaceManager.h"

namespace tarnwick {
namespace {

using Role = GuildMember::Role;

constexpr double kOnlineSeconds = DateTime::kSecondsPerMinute;
// Under three days the text counts in hours, so 50 hours reads "50 hours ago", and 72 hours is the
// first value to read "3 days ago".
constexpr double kCountedInDaysFrom = 3 * DateTime::kSecondsPerDay;

// Takes seconds and tests the largest unit first, so each later line can rely on the value being
// below the earlier limits. 7200 gives "2 hours ago", while 60 or less, even a negative value from
// clocks that disagree, gives "Now".
std::string OnlineText(double sinceSave) {
    const auto ago = [=](double unit, const char* unitsAgo) {
        return fmt::format("{}{}", SaturateToInt(sinceSave / unit), unitsAgo);
    };
    if (sinceSave >= kCountedInDaysFrom) return ago(DateTime::kSecondsPerDay, " days ago");
    if (sinceSave >= DateTime::kSecondsPerHour) return ago(DateTime::kSecondsPerHour, " hours ago");
    return sinceSave > kOnlineSeconds ? ago(DateTime::kSecondsPerMinute, " minutes ago") : "Now";
}

}  // namespace

REGISTER_COMPONENT(GuildMemberElement);

Color GuildMemberElement::GetRoleColor(Role role) {
    if (role == Role::Admin) return InterfaceManager::uiLegendary;
    return role == Role::Officer ? InterfaceManager::uiEpic : InterfaceManager::uiUncommon;
}

void GuildMemberElement::Awake() {
    adminButtonsDemote.OnClick(this, &GuildMemberElement::DemoteMember);
    adminButtonsPromote.OnClick(this, &GuildMemberElement::PromoteMember);
}

void GuildMemberElement::SetPlayer(const GuildMember& member) {
    // Stored first, because UpdateButtons and ShowRecord read the field and not the parameter.
    guildMember = member;
    UpdateButtons();
    if (member.HasSave()) ShowRecord();
    // Comes after ShowRecord, which puts the username into nameText. Without a save the id is
    // taken from whatever text the row already had.
    object.SetId(nameText.GetText());
}

void GuildMemberElement::ShowRecord() {
    const Player& player = guildMember.player;
    const double sinceSave = GameManager::instance->GetUtcNow() - GameManager::Parse(player.saveTime);
    nameText.SetText(player.username);
    nameText.SetColor(GetRoleColor(guildMember.role));
    nameIconImage.SetActive(guildMember.role == Role::Admin);
    // Uses the same limit as OnlineText, so the icon is lit exactly when the text says "Now".
    onlineIconImage.SetActive(sinceSave <= kOnlineSeconds);
    petIconImage.SetSprite(PlayerManager::GetActivePetSkin(player));
    Widget<Text>("descriptionText")
        .SetText(fmt::format("\tHero Level: {}\n\tOnline: {}", Formatter::FormatNumber(player.playerLevel),
                             OnlineText(sinceSave)));
    CustomizationManager::instance->GetPlayerObjectImage(player, Widget<Object>("avatarArea"));
    Widget<Button>().OnClick(this,
                             [this] { PlayerInspectMenu::instance->InspectPlayer(guildMember.playerMasterId, true); });
}

// Roles change only with the member list, which makes the rows anew.
void GuildMemberElement::UpdateButtons() {
    const Role localRole = GuildManager::instance->GetLocalMemberRole();
    // The id comparison keeps an Admin from getting either button on their own row.
    const bool asAdmin = localRole == Role::Admin && guildMember.playerTitleId != LoginManager::instance->playerTitleId;
    adminButtonsPromote.SetActive(asAdmin);
    // An Officer may only remove regular members, and never sees the promote button.
    adminButtonsDemote.SetActive(asAdmin || (localRole == Role::Officer && guildMember.role == Role::Member));
}

// For an Officer the step down is to regular member. For a regular member the same call means a
// kick, so the question has to say which it is.
void GuildMemberElement::DemoteMember() {
    Ask(guildMember.role == Role::Officer
            ? fmt::format("Are you sure you want to demote {} to a regular member?", EscapedName())
            : fmt::format("Are you sure you want to kick {} from the guild?", EscapedName()),
        true);
}

void GuildMemberElement::PromoteMember() {
    const char* outcome = guildMember.role == Role::Officer
                              ? "to the new admin? WARNING: This will demote you to an officer!"
                              : "to an officer? They will be able to kick regular guild members, accept guild "
                                "applications, and edit guild details.";
    Ask(fmt::format("Are you sure you want to promote {} {}", EscapedName(), outcome), false);
}

// The answer does not depend on the row, which a refresh may replace while the question is open.
void GuildMemberElement::Ask(const std::string& question, bool demote) {
    // The member is captured by value; capturing this would leave the callback with a dead row
    // after a refresh.
    ConfirmationPrompt::instance->ShowDecision(
        question, [member = guildMember, demote] { GuildManager::instance->PromoteMember(member, demote); });
}

}  // namespace tarnwick
