/*
 * Keeps each login as a row in the sessions table, found by the digest of its ticket, so the
 * ticket itself leaves OpenSession once and is not stored. Authenticate turns a ticket back into
 * its account, checking idle time and ban before it notes the use.
 */
#include "server/accounts/Sessions.h"

#include "server/accounts/Accounts.h"
#include "server/accounts/Secrets.h"

namespace tarnwick::server {
namespace {

constexpr double kIdleLifetime = 30 * DateTime::kSecondsPerDay;
// Noting every use would turn each read into a write to the disk.
constexpr double kUseNotedEvery = DateTime::kSecondsPerHour;
constexpr int kSessionsPerAccount = 32;

struct Session {
    int64_t number;
    int64_t account;
    DateTime usedAt;
};

// The row fills Session by position, so the columns must keep the order of its fields: number and
// account share a type, and a swap would still compile.
Session SessionOf(Database& db, const std::string& ticket) {
    const auto row = db.Find<std::tuple<int64_t, int64_t, DateTime>>(
        "SELECT number, account, used_at FROM sessions WHERE ticket_digest = ?", Digest(ticket));
    Require(row.has_value(), ErrorCode::NotAuthenticated, "Log in first.");
    return std::make_from_tuple<Session>(*row);
}

void RequireNotBanned(Database& db, int64_t account) {
    Require(!db.Get<bool>("SELECT banned FROM accounts WHERE number = ?", account), ErrorCode::AccountBanned,
            "This account is banned.");
}

}  // namespace

LoginResult OpenSession(Database& db, const Account& account, DateTime now) {
    RequireNotBanned(db, account.number);
    // Runs before the insert: the 31 sessions used last stay, and the new one makes 32.
    db.Run(
        "DELETE FROM sessions WHERE number IN (SELECT number FROM sessions WHERE account = ? ORDER BY used_at DESC, "
        "number DESC LIMIT -1 OFFSET ?)",
        account.number, kSessionsPerAccount - 1);
    const std::string ticket = NewToken();
    db.Run("INSERT INTO sessions (ticket_digest, account, used_at) VALUES (?, ?, ?)", Digest(ticket), account.number,
           now);
    return {account.masterId, ticket, {TitlePlayerKey(account.titleId)}};
}

Account Authenticate(Database& db, const std::string& ticket, DateTime now) {
    const Session session = SessionOf(db, ticket);
    const double idle = now - session.usedAt;
    Require(idle < kIdleLifetime, ErrorCode::NotAuthenticated, "The login has expired.");
    RequireNotBanned(db, session.account);
    // A use noted at 10:00 leaves one at 10:59 unwritten, so a login can expire up to an hour
    // short of thirty days after its true last use.
    if (idle >= kUseNotedEvery) db.Run("UPDATE sessions SET used_at = ? WHERE number = ?", now, session.number);
    return AccountByNumber(db, session.account);
}

void RequireKnownTicket(Database& db, const std::string& ticket) { SessionOf(db, ticket); }

void CloseSessions(Database& db, int64_t account) { db.Run("DELETE FROM sessions WHERE account = ?", account); }

}  // namespace tarnwick::server
