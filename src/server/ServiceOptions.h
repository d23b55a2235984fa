#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "base/DateTime.h"

namespace tarnwick::server {

// How hard Argon2id works on a password. Two passes over 19 MiB is the least that is commonly advised; more memory
// would be taken from the room that the whole server has, since a few passwords are worked on at once.
struct PasswordCost {
    unsigned passes = 2;
    size_t memoryBytes = 19 << 20;

    // For tests.
    static PasswordCost Cheapest() { return {1, 8192}; }
};

struct GuildTalentRule {
    int maxRank = 0;
    // The ranks, of any talents, that a guild must have bought first.
    int requiredPoints = 0;
};

// What the service takes from its surroundings. The functions are called on the threads that serve requests.
struct ServiceOptions {
    std::function<DateTime()> clock = DateTime::SystemNow;

    // The "CloudVariables" that a new database starts with.
    std::string cloudVariables;

    // By id. No other talent can be raised.
    std::map<int, GuildTalentRule> guildTalents;

    PasswordCost passwordCost;

    // The accounts that one client address makes freely in a day, before it waits for each further one: a household's
    // few, with room to spare. Tools that play many players from one machine raise it.
    int newAccountsPerAddress = 10;

    // Gives the Google account behind a server authorisation code, or nothing. Without it every code is refused.
    std::function<std::optional<std::string>(const std::string& authCode)> verifyGoogle;

    // Gives the address at which players reach the recovery form. Without it no recovery mail can be sent.
    std::function<std::string()> publicUrl;

    // A shell command that takes a whole mail on its input. Without it mail goes to the outbox folder, which is
    // "outbox" beside the database unless named here.
    std::string sendmailCommand;
    std::string outboxFolder;
    std::string mailSender = "tarnwick@localhost";
};

}  // namespace tarnwick::server
