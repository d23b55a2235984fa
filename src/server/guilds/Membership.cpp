/*
 * Keeps the seats that tie accounts to guilds, and the guild's leaderboard entry that belongs to
 * its Admin. The functions hold no state: each reads or writes the tables directly, so callers run
 * those that belong together in one transaction. The Require functions throw, and Admit makes its
 * own checks, while SetRole and Dismiss change the seat unasked and leave the rules on roles to
 * their callers.
 */
#include "server/guilds/Membership.h"

#include "backend/GuildDocument.h"
#include "backend/Statistics.h"
#include "server/accounts/Accounts.h"

namespace tarnwick::server {

int64_t GuildNumber(Database& db, const std::string& guildId) {
    const auto number = db.Find<int64_t>("SELECT number FROM guilds WHERE id = ?", guildId);
    Require(number.has_value(), ErrorCode::ProfileDoesNotExist, "There is no such guild.");
    return *number;
}

// Finds one row at most, because an account is unique among the members.
std::optional<Seat> FindSeat(Database& db, int64_t account) {
    const auto row = db.Find<std::tuple<int64_t, int>>("SELECT guild, role FROM members WHERE account = ?", account);
    if (!row) return std::nullopt;
    return Seat{std::get<0>(*row), static_cast<Role>(std::get<1>(*row))};
}

std::optional<Role> RoleIn(Database& db, int64_t guild, const Account& account) {
    const auto seat = FindSeat(db, account.number);
    // A seat in another guild counts as no role here.
    return seat && seat->guild == guild ? std::optional(seat->role) : std::nullopt;
}

void RequireRole(const Call& call, int64_t guild, Role least) {
    const auto role = RoleIn(call.db, guild, call.caller);
    RequireRight(role.has_value(), "Only members of the guild may do that.");
    // Compares the roles by their numbers, so the order of the enum decides who may do what.
    RequireRight(*role >= least, "Your role in the guild does not allow that.");
}

void RequireGuildless(Database& db, const Account& account) {
    Require(!FindSeat(db, account.number), ErrorCode::EntityIsAlreadyMember, "A player can be in only one guild.");
}

std::vector<Account> MembersInRole(Database& db, int64_t guild, Role role) {
    std::vector<Account> members;
    for (const auto account :
         db.All<int64_t>("SELECT account FROM members WHERE guild = ? AND role = ? ORDER BY number", guild,
                         static_cast<int>(role))) {
        members.push_back(AccountByNumber(db, account));
    }
    return members;
}

// Relies on the guild having an Admin; at throws if there is none.
Account AdminOf(Database& db, int64_t guild) { return MembersInRole(db, guild, Role::Admin).at(0); }

int CountPlayers(Database& db, int64_t guild) {
    return db.Get<int>("SELECT count(*) FROM members WHERE guild = ?", guild);
}

void Admit(Database& db, int64_t guild, const Account& account, Role role) {
    RequireGuildless(db, account);
    Require(CountPlayers(db, guild) < kMaxGuildPlayers, ErrorCode::GuildIsFull, "The guild is full.");
    db.Run("INSERT INTO members (guild, account, role) VALUES (?, ?, ?)", guild, account.number,
           static_cast<int>(role));
    // Only the application to this guild goes; those to other guilds are left.
    db.Run("DELETE FROM applications WHERE guild = ? AND account = ?", guild, account.number);
}

// Needs no guild, as an account has one seat at most. Without a seat nothing changes.
void SetRole(Database& db, const Account& account, Role role) {
    db.Run("UPDATE members SET role = ? WHERE account = ?", static_cast<int>(role), account.number);
}

void Dismiss(Database& db, const Account& account) { db.Run("DELETE FROM members WHERE account = ?", account.number); }

void ForgetGuildEntry(Database& db, const Account& account) {
    db.Run("DELETE FROM scores WHERE account = ? AND statistic = ?", account.number, kGuildBossLevelStatistic);
}

// The guild's place on the leaderboard is its Admin's entry, so it goes along with the role.
void PassOnGuildEntry(Database& db, const Account& admin, const Account& heir) {
    // An account has one entry per statistic, so an entry of the heir's own would make the update
    // fail.
    ForgetGuildEntry(db, heir);
    db.Run("UPDATE scores SET account = ? WHERE account = ? AND statistic = ?", heir.number, admin.number,
           kGuildBossLevelStatistic);
}

void Disband(Database& db, int64_t guild) {
    // The guild's place on the leaderboard is its Admin's entry, which nobody would update again.
    ForgetGuildEntry(db, AdminOf(db, guild));
    // The members' rows go with the guild by cascade, so its Admin has to be looked up before
    // this.
    db.Run("DELETE FROM guilds WHERE number = ?", guild);
}

void HandOnGuildOf(Database& db, const Account& account) {
    const auto seat = FindSeat(db, account.number);
    if (!seat || seat->role != Role::Admin) return;
    // The role decides first and the time in the guild second: an Officer with row 9 comes before
    // a Member with row 4.
    const auto heir = db.Find<int64_t>(
        "SELECT account FROM members WHERE guild = ? AND account != ? ORDER BY role DESC, number LIMIT 1", seat->guild,
        account.number);
    if (!heir) return Disband(db, seat->guild);
    const Account heirAccount = AccountByNumber(db, *heir);
    // The old Admin's seat stays until the deletion of the account removes it by cascade. The
    // entry has to move before that too, or it would be deleted along with the account.
    SetRole(db, heirAccount, Role::Admin);
    PassOnGuildEntry(db, account, heirAccount);
}

}  // namespace tarnwick::server
