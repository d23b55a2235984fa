#pragma once

#include <string>

#include "engine/widgets/Widgets.h"
#include "game/social/leaderboards/LeaderboardManager.h"

namespace tarnwick {

// One place on a leaderboard. A player's row opens their inspection; a guild's row asks the backend for its name.
class LeaderboardElement : public Component {
public:
    void SetElement(const backend::PlayerLeaderboardEntry& entry, const LeaderboardManager::Statistic& statistic,
                    Color color);

private:
    void ShowName(const std::string& name);
    void LookUpGuildName(const std::string& adminMasterId);

    Button& button = Widget<Button>();
    Image& medal = Widget<Image>("medal");
    Text& nameText = Widget<Text>("nameText");
    Text& amountText = Widget<Text>("amountText");

    // From 0.
    int position = 0;
};

}  // namespace tarnwick
