#pragma once

#include <string>
#include <vector>

#include "backend/Wire.h"

// Leaderboards. The highest value leads, and among equals the older account.
namespace tarnwick::backend {

inline constexpr const char* kUpdateStatisticsFunction = "updateStatistics";

// The one statistic that a player may write on somebody else: on the Admin of their guild.
inline constexpr const char* kGuildBossLevelStatistic = "Guild Boss Level";

struct StatisticUpdate {
    std::string StatisticName;
    int Value = 0;
    // Empty stores nothing.
    std::string PlayFabId;
    JSON_FIELDS(StatisticName, Value, PlayFabId)
};

struct PlayerLeaderboardEntry {
    // From 0.
    int Position = 0;
    std::string DisplayName;
    std::string PlayFabId;
    int StatValue = 0;
    JSON_FIELDS(Position, DisplayName, PlayFabId, StatValue)
};

struct GetLeaderboardResult {
    std::vector<PlayerLeaderboardEntry> Leaderboard;
    JSON_FIELDS(Leaderboard)
};

inline constexpr int kMaxLeaderboardResults = 100;

struct GetLeaderboardRequest {
    static constexpr const char* kPath = "/Client/GetLeaderboard";
    using Reply = GetLeaderboardResult;

    std::string StatisticName;
    int MaxResultsCount = kMaxLeaderboardResults;
    int StartPosition = 0;
    JSON_FIELDS(StatisticName, MaxResultsCount, StartPosition)
};

// The list is empty when that player has no entry.
struct GetLeaderboardAroundPlayerRequest {
    static constexpr const char* kPath = "/Client/GetLeaderboardAroundPlayer";
    using Reply = GetLeaderboardResult;

    std::string StatisticName;
    int MaxResultsCount = kMaxLeaderboardResults;
    std::string PlayFabId;
    JSON_FIELDS(StatisticName, MaxResultsCount, PlayFabId)
};

}  // namespace tarnwick::backend
