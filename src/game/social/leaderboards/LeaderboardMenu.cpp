/*
 * Shows one leaderboard at a time, chosen with two dropdowns. Every choice goes through
 * HandleDropdown, which clears what is on screen and has GetLeaderboard send the requests; the
 * replies arrive later in UpdateLeaderboard and UpdateOwnRow. The selection counter ties each
 * reply to the choice it was asked for, so a slow one cannot fill the list of another leaderboard.
 */
#include "game/social/leaderboards/LeaderboardMenu.h"

#include "game/core/Platform.h"
#include "game/core/account/Errors.h"
#include "game/ui/sound/SoundManager.h"
#include "game/ui/windows/InterfaceManager.h"

namespace tarnwick {

REGISTER_COMPONENT(LeaderboardMenu);

void LeaderboardMenu::Awake() {
    std::vector<MultiDropdown::MultiDropdownEntry> entries;
    // The entries follow the order of the manager's groups, so a dropdown's index is also the
    // index into the groups and their statistics. HandleDropdown relies on that.
    for (const LeaderboardManager::Group& group : LeaderboardManager::instance->groups) {
        entries.push_back({group.name, {}});
        for (const Statistic& statistic : group.statistics) {
            entries.back().secondaryDropdownLabels.push_back(statistic.statName);
        }
    }
    leaderboardDropdown.SetEntries(std::move(entries));
    // A new group begins at its first statistic, because the old index may not exist in it: "Hero"
    // has three and "Guilds" has one.
    leaderboardDropdown.primaryDropdown.OnChange(this, [this](int group) { HandleDropdown(group, 0, true); });
    leaderboardDropdown.secondaryDropdown.OnChange(
        this, [this](int index) { HandleDropdown(leaderboardDropdown.primaryDropdown.Value(), index, true); });
    Widget<Button>("closeButton").OnClick(this, &LeaderboardMenu::CloseMenu);
}

void LeaderboardMenu::ShowMenu() {
    object.SetActive(true);
    leaderboardDropdown.ResetDropdowns();
    // Loads the first leaderboard itself, without the sound, since this method plays its own.
    HandleDropdown(0, 0, false);
    SoundManager::instance->PlayButtonSound();
}

void LeaderboardMenu::CloseMenu() {
    object.SetActive(false);
    SoundManager::instance->PlayMenuCloseSound();
}

void LeaderboardMenu::HandleDropdown(int group, int index, bool playSound) {
    if (playSound) SoundManager::instance->PlayButtonSound();
    // Has to come before GetLeaderboard, which copies the new number into its reply handlers. If
    // two quick choices raise it from 4 to 5 and then 6, the first reply carries 5 and is dropped.
    ++selection;
    elements.DestroyChildren();
    emptyNotice.SetActive(false);
    playerElement.object.SetActive(false);
    Widget<Scroll>().ScrollToTop();
    GetLeaderboard(LeaderboardManager::instance->groups.at(group).statistics.at(index));
}

void LeaderboardMenu::GetLeaderboard(const Statistic& statistic) {
    // Wraps one of the two update methods so that it runs only while the choice still stands. The
    // inner function copies the statistic and the counter, because the reply comes after
    // GetLeaderboard has returned.
    const auto unlessOutdated = [&](auto show) {
        return Bind([this, show, statistic, asked = selection](const backend::GetLeaderboardResult& result) {
            if (asked == selection) (this->*show)(statistic, result);
        });
    };
    // One client's requests are served in order, so the lists below already hold what this sends.
    LeaderboardManager::instance->UploadCurrent(statistic);
    Backend().Send(backend::GetLeaderboardRequest{statistic.statName, statistic.GetMaxResults()},
                   unlessOutdated(&LeaderboardMenu::UpdateLeaderboard), Bind(Errors::OnSharedError));
    // A guild gets no row of its own; its place shows only by the yellow colour, if it is in the
    // list. The fixed row stays hidden, as HandleDropdown left it.
    if (statistic.ranksGuilds) return;
    Backend().Send(backend::GetLeaderboardAroundPlayerRequest{statistic.statName, statistic.GetMaxResults(),
                                                              statistic.GetOwnerId()},
                   unlessOutdated(&LeaderboardMenu::UpdateOwnRow), Bind(Errors::OnSharedError));
}

void LeaderboardMenu::UpdateLeaderboard(const Statistic& statistic, const backend::GetLeaderboardResult& top) {
    const std::string ownId = statistic.GetOwnerId();
    for (const backend::PlayerLeaderboardEntry& entry : top.Leaderboard) {
        // What a former Admin leaves behind would list the guild a second time.
        if (statistic.ranksGuilds && entry.StatValue == 0) continue;
        const Color color = entry.PlayFabId == ownId ? InterfaceManager::uiYellow : InterfaceManager::uiMainColor;
        Instantiate<LeaderboardElement>("LeaderboardRow", elements).SetElement(entry, statistic, color);
    }
    // Counts the rows made and not the entries received, so the notice also appears when every
    // entry was skipped.
    emptyNotice.SetActive(elements.ChildCount() == 0);
}

void LeaderboardMenu::UpdateOwnRow(const Statistic& statistic, const backend::GetLeaderboardResult& around) {
    const std::string ownId = statistic.GetOwnerId();
    for (const backend::PlayerLeaderboardEntry& entry : around.Leaderboard) {
        // The reply is for the places around the player, and only their own entry is wanted. If it
        // is missing, the row stays hidden.
        if (entry.PlayFabId != ownId) continue;
        playerElement.SetElement(entry, statistic, InterfaceManager::uiYellow);
        playerElement.object.SetActive(true);
    }
}

}  // namespace tarnwick
