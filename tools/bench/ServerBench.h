#pragma once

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

}  // namespace tarnwick::bench
