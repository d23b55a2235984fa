/*
 * Fills one leaderboard row with its place, figure, medal and name. A player's entry brings its
 * name along, and the row then opens that player's inspection. A guild's entry stands under a
 * player's id, so its name takes two requests in turn, first for the account and then for that
 * account's groups.
 */
#include "game/social/leaderboards/LeaderboardElement.h"

#include <fmt/core.h>

#include <array>

#include "backend/Accounts.h"
#include "backend/Groups.h"
#include "game/core/Platform.h"
#include "game/core/account/Errors.h"
#include "game/social/inspection/PlayerInspectMenu.h"
#include "game/ui/feedback/Formatter.h"

namespace tarnwick {
namespace {

constexpr float kRowShade = 0.85f;
constexpr std::array kMedalColors = {Color::Hex(0xffd75e), Color::Hex(0xd8dce8), Color::Hex(0xe09a62)};

}  // namespace

REGISTER_COMPONENT(LeaderboardElement);

void LeaderboardElement::SetElement(const backend::PlayerLeaderboardEntry& entry,
                                    const LeaderboardManager::Statistic& statistic, Color color) {
    position = entry.Position;
    // Positions 0, 1 and 2 take the three medal colours; from 3 on the medal is clear.
    const bool onPodium = position >= 0 && position < std::ssize(kMedalColors);
    medal.SetColor(onPodium ? kMedalColors[position] : Color::Clear());
    amountText.SetText(Formatter::FormatNumber(statistic.GetFigure(entry.StatValue)));
    button.SetBackground(color.Shaded(kRowShade));
    // A row can be filled more than once, as the menu does with the player's own. Without this the
    // old listeners would stay, and one tap would open several inspections.
    button.RemoveClickListeners(this);
    if (statistic.ranksGuilds) return LookUpGuildName(entry.PlayFabId);

    ShowName(entry.DisplayName);
    button.OnClick(this, [id = entry.PlayFabId] { PlayerInspectMenu::instance->InspectPlayer(id, false); });
}

void LeaderboardElement::ShowName(const std::string& name) {
    // Widened before the 1 is added, so that the largest int cannot overflow. Position 0 reads as
    // "1.".
    nameText.SetText(fmt::format("{}. {}", int64_t{position} + 1, name));
}

void LeaderboardElement::LookUpGuildName(const std::string& adminMasterId) {
    const auto onMembership = [this](const backend::ListMembershipResult& membership) {
        // The first group is taken for the guild. With no groups, the name text stays as it was.
        if (!membership.Groups.empty()) ShowName(membership.Groups.front().GroupName);
    };
    const auto onAccount = [this, onMembership](const backend::GetPlayerCombinedInfoResult& result) {
        const auto& account = result.InfoResultPayload.AccountInfo;
        // The next request needs the title player's id, which comes with the account info, so the
        // lookup ends here without it.
        if (!account) return;
        Backend().Send(
            backend::ListMembershipRequest{backend::TitlePlayerKey(account->TitleInfo.TitlePlayerAccount.Id)},
            Bind(onMembership), Bind(Errors::OnSharedError));
    };
    Backend().Send(backend::GetPlayerCombinedInfoRequest{adminMasterId, {.GetUserAccountInfo = true}}, Bind(onAccount),
                   Bind(Errors::OnSharedError));
}

}  // namespace tarnwick
