/*
 * Stores and reads a guild's chat, and decides who may write a line. A line sent in the default
 * account's name must match a change that ExpectAnnouncement recorded for the same caller and
 * guild, and it uses that record up; other lines must be the caller's own. AddChatLine then
 * settles the date, stores the line and trims the guild's chat.
 */
#include "server/guilds/Chat.h"

#include <cmath>

#include "base/Strings.h"
#include "server/accounts/Accounts.h"
#include "server/guilds/Membership.h"

namespace tarnwick::server {
namespace {

constexpr int kLinesKept = 100;
constexpr double kSecondsToAnnounce = 300;
constexpr double kClockTolerance = 10;

std::string Announcement(MembershipChange change, const std::string& name) {
    return (change == MembershipChange::Joined ? JoinLine : LeaveLine)(name, "").message;
}

// The name in a text that has the form of that announcement.
std::optional<std::string> AnnouncedName(MembershipChange change, const std::string& text) {
    // A line break stands in for the name, so splitting there gives the fixed words before and
    // after it. This needs a wording that has no line break of its own.
    const auto around = Split(Announcement(change, "\n"), '\n');
    const size_t frame = around.front().size() + around.back().size();
    // The length comes first: in a shorter text the two fixed parts could overlap, and the
    // subtraction below would wrap round.
    if (text.size() < frame || !text.starts_with(around.front()) || !text.ends_with(around.back())) return std::nullopt;
    return text.substr(around.front().size(), text.size() - frame);
}

// The game takes the name from a save that may be out of date, so the account's own display name goes first.
std::string TakeAnnouncement(const Call& call, int64_t guild, const std::string& text) {
    for (const auto change : {MembershipChange::Joined, MembershipChange::Left}) {
        const auto claimedName = AnnouncedName(change, text);
        if (!claimedName) continue;
        // Deleting and reading in one statement lets a change pay for one line only. A change
        // whose name equals the claimed one is preferred, else the oldest that still counts: one
        // made at 12:00:00 can be announced until just before 12:05:00.
        const auto name = call.db.Find<std::string>(
            R"(DELETE FROM unannounced_changes WHERE number = (
                   SELECT number FROM unannounced_changes WHERE guild = ? AND made_by = ? AND joined = ? AND made_at > ?
                   ORDER BY name = ? DESC, number LIMIT 1)
               RETURNING name)",
            guild, call.caller.number, static_cast<int>(change), call.now.AddSeconds(-kSecondsToAnnounce),
            *claimedName);
        if (!name) break;
        // An account without a display name was recorded with an empty one, so the claimed name is
        // used, and only then needs checking.
        if (name->empty()) RequireName(*claimedName, kLongestDisplayName, "The player's name");
        return Announcement(change, name->empty() ? *claimedName : *name);
    }
    throw Refusal(ErrorCode::NotAuthorized, "That line does not tell of a change that you made.");
}

std::string OwnText(const Call& call, int64_t guild, const GuildChatMessage& line) {
    RequireRight(line.sender == call.caller.masterId, "Players write only their own lines.");
    RequireRole(call, guild, Role::Member);
    RequireValid(!line.message.empty(), "The line is empty.");
    RequireText(line.message, kMaxChatLineLength, "The line");
    return line.message;
}

// The sender has marked the line as read by its own date, so that date stands. One from the future, though, would
// hide the "new" badge from everybody until then.
DateTime WrittenAt(const Call& call, const GuildChatMessage& line) {
    const DateTime claimed = DateTime::Parse(line.timestamp).value_or(call.now);
    // A date 8 seconds off stands, while one 11 seconds off, early or late, gives way to the
    // server's time, as does one that cannot be parsed.
    return std::abs(claimed - call.now) <= kClockTolerance ? claimed : call.now;
}

}  // namespace

void ExpectAnnouncement(const Call& call, int64_t guild, const Account& member, MembershipChange change) {
    call.db.Run("DELETE FROM unannounced_changes WHERE made_at <= ?", call.now.AddSeconds(-kSecondsToAnnounce));
    call.db.Run("INSERT INTO unannounced_changes (guild, made_by, joined, name, made_at) VALUES (?, ?, ?, ?, ?)", guild,
                call.caller.number, static_cast<int>(change), member.displayName, call.now);
}

void AddChatLine(const Call& call, int64_t guild, const GuildChatMessage& line) {
    const std::string text = line.sender == kDefaultAccountMasterId ? TakeAnnouncement(call, guild, line.message)
                                                                    : OwnText(call, guild, line);
    call.db.Run("INSERT INTO chat (guild, sender, message, written_at) VALUES (?, ?, ?, ?)", guild, line.sender, text,
                WrittenAt(call, line));
    // Trims by number, the order of arrival that ReadChat also uses, because the dates come partly
    // from the players' clocks and may run out of order.
    call.db.Run(
        "DELETE FROM chat WHERE number IN (SELECT number FROM chat WHERE guild = ? ORDER BY number DESC LIMIT -1 "
        "OFFSET ?)",
        guild, kLinesKept);
}

std::vector<GuildChatMessage> ReadChat(Database& db, int64_t guild) {
    std::vector<GuildChatMessage> lines;
    for (const auto& [sender, message, writtenAt] : db.All<std::tuple<std::string, std::string, DateTime>>(
             "SELECT sender, message, written_at FROM chat WHERE guild = ? ORDER BY number", guild)) {
        lines.push_back({sender, message, writtenAt.ToString()});
    }
    return lines;
}

}  // namespace tarnwick::server
