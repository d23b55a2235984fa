#include "server/Statistics.h"

#include <algorithm>

#include "server/accounts/Accounts.h"
#include "server/guilds/Guild.h"

namespace tarnwick::server {
namespace {

constexpr size_t kLongestStatisticName = 50;
constexpr int kStatisticsPerAccount = 100;

// An account and its value.
using Score = std::tuple<int64_t, int>;

// The entry that an upload writes, and the value that it stores there.
struct Entry {
    Account owner;
    int value = 0;
};

// A guild has one entry on its leaderboard, its Admin's, so that the guild is listed once. A player who is not an
// Admin has none: one who has just handed the guild over may still think otherwise. Its value is the level that the
// guild's boss stands at, whatever the member's game says.
Entry EntryOf(const Call& call, const StatisticUpdate& update) {
    if (update.StatisticName != kGuildBossLevelStatistic) {
        RequireRight(update.PlayFabId == call.caller.masterId, "That entry is another player's.");
        return {call.caller, update.Value};
    }
    const auto seat = FindSeat(call.db, call.caller.number);
    RequireRight(seat.has_value(), "Only a guild's members rank it.");
    const Account admin = AdminOf(call.db, seat->guild);
    RequireRight(update.PlayFabId == admin.masterId, "A guild is ranked on its Admin's entry.");
    return {admin, Guild(call.db, seat->guild).BossLevel()};
}

void RequireCount(int count) {
    RequireValid(count >= 1 && count <= kMaxLeaderboardResults, "A list holds 1 to 100 entries.");
}

GetLeaderboardResult ToLeaderboard(Database& db, const std::vector<Score>& scores, int position) {
    GetLeaderboardResult result;
    for (const auto& [number, value] : scores) {
        const Account account = AccountByNumber(db, number);
        result.Leaderboard.push_back({position++, account.displayName, account.masterId, value});
    }
    return result;
}

// Each half of these three is one stretch of the ranking index, so nothing is sorted or skipped.
int CountAhead(Database& db, const std::string& statistic, int value, int64_t account) {
    return db.Get<int>(R"(SELECT (SELECT count(*) FROM scores WHERE statistic = ?1 AND value > ?2)
                               + (SELECT count(*) FROM scores WHERE statistic = ?1 AND value = ?2 AND account < ?3))",
                       statistic, value, account);
}

// Nearest first.
std::vector<Score> ScoresAhead(Database& db, const std::string& statistic, int value, int64_t account, int count) {
    return db.All<Score>(R"(SELECT account, value FROM scores WHERE statistic = ?1 AND value = ?2 AND account < ?3
                            UNION ALL SELECT account, value FROM scores WHERE statistic = ?1 AND value > ?2
                            ORDER BY value, account DESC LIMIT ?4)",
                         statistic, value, account, count);
}

// The account's own comes first.
std::vector<Score> ScoresFrom(Database& db, const std::string& statistic, int value, int64_t account, int count) {
    return db.All<Score>(R"(SELECT account, value FROM scores WHERE statistic = ?1 AND value = ?2 AND account >= ?3
                            UNION ALL SELECT account, value FROM scores WHERE statistic = ?1 AND value < ?2
                            ORDER BY value DESC, account LIMIT ?4)",
                         statistic, value, account, count);
}

std::optional<int> FindScore(Database& db, const Account& account, const std::string& statistic) {
    return db.Find<int>("SELECT value FROM scores WHERE account = ? AND statistic = ?", account.number, statistic);
}

}  // namespace

void UpdateStatistic(const Call& call, const StatisticUpdate& update) {
    RequireName(update.StatisticName, kLongestStatisticName, "The statistic's name");
    RequireValid(update.Value >= 0, "A statistic cannot be negative.");
    if (update.PlayFabId.empty()) return;

    // Boss levels start at 1, so a 0 is an Admin, or a former one, giving up the entry on their own account. Another
    // member's would take the guild off the board.
    if (update.StatisticName == kGuildBossLevelStatistic && update.Value == 0) {
        RequireRight(update.PlayFabId == call.caller.masterId, "Only the Admin takes a guild off the leaderboard.");
        return ForgetGuildEntry(call.db, call.caller);
    }
    const auto [owner, value] = EntryOf(call, update);
    const auto stored = FindScore(call.db, owner, update.StatisticName);
    // Most uploads repeat the last one, and these cost no write to the disk.
    if (stored == value) return;
    RequireValid(stored || call.db.Get<int>("SELECT count(*) FROM scores WHERE account = ?", owner.number) <
                               kStatisticsPerAccount,
                 "The account has too many statistics.");
    call.db.Run("REPLACE INTO scores VALUES (?, ?, ?)", owner.number, update.StatisticName, value);
}

GetLeaderboardResult Serve(const Call& call, const GetLeaderboardRequest& request) {
    RequireCount(request.MaxResultsCount);
    RequireValid(request.StartPosition >= 0, "Positions start at 0.");
    const auto scores = call.db.All<Score>(
        "SELECT account, value FROM scores WHERE statistic = ? ORDER BY value DESC, account LIMIT ? OFFSET ?",
        request.StatisticName, request.MaxResultsCount, request.StartPosition);
    return ToLeaderboard(call.db, scores, request.StartPosition);
}

GetLeaderboardResult Serve(const Call& call, const GetLeaderboardAroundPlayerRequest& request) {
    const int count = request.MaxResultsCount;
    RequireCount(count);
    const Account player = AccountByMasterId(call, request.PlayFabId);
    const std::string& statistic = request.StatisticName;
    const auto value = FindScore(call.db, player, statistic);
    if (!value) return {};

    // The player stands in the middle, unless an end of the board is near.
    std::vector<Score> behind = ScoresFrom(call.db, statistic, *value, player.number, count);
    const int roomAhead = std::max(count / 2, count - static_cast<int>(behind.size()));
    std::vector<Score> scores = ScoresAhead(call.db, statistic, *value, player.number, roomAhead);
    const int first = CountAhead(call.db, statistic, *value, player.number) - static_cast<int>(scores.size());
    std::ranges::reverse(scores);
    scores.insert(scores.end(), behind.begin(), behind.end());
    scores.resize(std::min<size_t>(scores.size(), count));
    return ToLeaderboard(call.db, scores, first);
}

}  // namespace tarnwick::server
