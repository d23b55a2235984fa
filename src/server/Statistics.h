#pragma once

#include "backend/Statistics.h"
#include "server/Call.h"

// Scores and the leaderboards made of them.
namespace tarnwick::server {

// The cloud function.
void UpdateStatistic(const Call& call, const StatisticUpdate& update);

GetLeaderboardResult Serve(const Call& call, const GetLeaderboardRequest& request);
GetLeaderboardResult Serve(const Call& call, const GetLeaderboardAroundPlayerRequest& request);

}  // namespace tarnwick::server
