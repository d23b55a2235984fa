#pragma once

#include "game/social/leaderboards/LeaderboardElement.h"
#include "game/social/leaderboards/LeaderboardManager.h"
#include "game/ui/windows/MultiDropdown.h"

namespace tarnwick {

// Shows the top of one leaderboard at a time, over a fixed row with the player's own place.
class LeaderboardMenu : public Component, public Single<LeaderboardMenu> {
public:
    // Always begins with the first statistic.
    void ShowMenu();

private:
    using Statistic = LeaderboardManager::Statistic;

    void Awake() override;
    void CloseMenu();
    void HandleDropdown(int group, int index, bool playSound);
    void GetLeaderboard(const Statistic& statistic);
    void UpdateLeaderboard(const Statistic& statistic, const backend::GetLeaderboardResult& top);
    void UpdateOwnRow(const Statistic& statistic, const backend::GetLeaderboardResult& around);

    MultiDropdown& leaderboardDropdown = Widget<MultiDropdown>();
    Object& elements = Widget<Object>("elements");
    Object& emptyNotice = Widget<Object>("emptyNotice");
    LeaderboardElement& playerElement = Widget<LeaderboardElement>("playerElement");

    // Counts the choices made, so that a reply to an earlier one can be dropped.
    int selection = 0;
};

}  // namespace tarnwick
