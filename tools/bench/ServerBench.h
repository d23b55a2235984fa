#pragma once

#include <string>
#include <vector>

namespace tarnwick::bench {

// Durable 20 KB saves a second: through the server from 16 clients, and straight into SQLite on the same disk.
struct SaveRates {
    double overHttp = 0;
    double bareSqlite = 0;
};
SaveRates MeasureSaves();

// Median milliseconds for a list of 100 among 100,000 players, over HTTP. The list around a player is measured for
// the last on the board, who takes longest to place.
struct LeaderboardTimes {
    double top = 0;
    double aroundPlayer = 0;
};
LeaderboardTimes MeasureLeaderboards();

// What floods cost a tarnwick-server of their own: how much slower a player's login is with 1,000 slow connections
// held than on a quiet server, and, for each flood that strangers have sent, the megabytes that the server held over
// idle at the peak and once it settled.
struct FloodCost {
    std::string name;
    double peak = 0;
    double settled = 0;
};
struct FloodCosts {
    double slowLoginRatio = 0;
    double slowLoginWorst = 0;
    std::vector<FloodCost> floods;
};
FloodCosts MeasureFloods();

}  // namespace tarnwick::bench
