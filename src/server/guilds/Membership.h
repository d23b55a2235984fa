#pragma once

#include "server/Call.h"

// Who is in which guild. A guild always has exactly one Admin. The default account counts as a member of all and has
// no seat in any.
namespace tarnwick::server {

// In rising order of rights. The numbers are stored.
enum class Role { Member = 0, Officer = 1, Admin = 2 };

struct Seat {
    int64_t guild = 0;
    Role role = Role::Member;
};

// Refuses an unknown id.
int64_t GuildNumber(Database& db, const std::string& guildId);

std::optional<Seat> FindSeat(Database& db, int64_t account);
std::optional<Role> RoleIn(Database& db, int64_t guild, const Account& account);
void RequireRole(const Call& call, int64_t guild, Role least);
void RequireGuildless(Database& db, const Account& account);

// Longest-standing first.
std::vector<Account> MembersInRole(Database& db, int64_t guild, Role role);
Account AdminOf(Database& db, int64_t guild);
int CountPlayers(Database& db, int64_t guild);

// Refuses a player who has a guild, and a guild that is full.
void Admit(Database& db, int64_t guild, const Account& account, Role role);
void SetRole(Database& db, const Account& account, Role role);
void Dismiss(Database& db, const Account& account);
void Disband(Database& db, int64_t guild);
// Takes an account's "Guild Boss Level" entry off the guild leaderboard.
void ForgetGuildEntry(Database& db, const Account& account);
// Moves the guild's leaderboard entry from the Admin who hands the guild on to the heir.
void PassOnGuildEntry(Database& db, const Account& admin, const Account& heir);

// Before an Admin's account goes, the next in rank takes over; a guild with nobody else is disbanded.
void HandOnGuildOf(Database& db, const Account& account);

}  // namespace tarnwick::server
