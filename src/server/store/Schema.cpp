/*
 * Creates the tables in an empty database, recognises one that already has them, and turns row
 * numbers into public ids. EnsureSchema decides by the version number that SQLite keeps in the
 * file and refuses a file it does not know rather than change it. It belongs inside a transaction,
 * so that a failure halfway leaves no partial schema behind.
 */
#include "server/store/Schema.h"

#include <fmt/core.h>

#include <stdexcept>

#include "backend/GuildDocument.h"
#include "server/store/Database.h"

namespace tarnwick::server {
namespace {

// Must equal the user_version that the script below sets; otherwise the next start would refuse
// the database that this one made.
constexpr int kSchemaVersion = 1;

// Deleting an account or a guild deletes the rows that refer to it, which works only while the
// connection has foreign_keys on. AUTOINCREMENT keeps the number of a deleted account, guild or
// news item from being given out again, and with it the public id. The unique ids may be NULL, and
// SQLite allows many NULLs in a unique column, so a row can be inserted before PublicId makes an
// id from its number. Usernames and emails that differ only in the case of ASCII letters count as
// equal.
constexpr Sql kTables = R"(
CREATE TABLE accounts (
    number INTEGER PRIMARY KEY AUTOINCREMENT,
    master_id TEXT UNIQUE,
    title_id TEXT UNIQUE,
    device_digest TEXT UNIQUE,
    google_id TEXT UNIQUE,
    username TEXT UNIQUE COLLATE NOCASE,
    email TEXT UNIQUE COLLATE NOCASE,
    password_hash TEXT,
    display_name TEXT,
    contact_email TEXT,
    banned INTEGER NOT NULL DEFAULT 0,
    energy_counted_at INTEGER
);
CREATE TABLE sessions (
    number INTEGER PRIMARY KEY,
    ticket_digest TEXT NOT NULL UNIQUE,
    account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    used_at INTEGER NOT NULL
);
CREATE INDEX sessions_by_account ON sessions (account);
CREATE TABLE recoveries (
    account INTEGER PRIMARY KEY REFERENCES accounts ON DELETE CASCADE,
    token_digest TEXT NOT NULL UNIQUE,
    expires_at INTEGER NOT NULL
);
CREATE TABLE user_data (
    account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    key TEXT NOT NULL,
    public INTEGER NOT NULL,
    value TEXT NOT NULL,
    PRIMARY KEY (account, key)
);
CREATE TABLE balances (
    account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    currency TEXT NOT NULL,
    amount INTEGER NOT NULL,
    PRIMARY KEY (account, currency)
) WITHOUT ROWID;

CREATE TABLE title_data (key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE news (
    number INTEGER PRIMARY KEY AUTOINCREMENT,
    id TEXT UNIQUE,
    title TEXT NOT NULL,
    body TEXT NOT NULL,
    posted_at INTEGER NOT NULL
);

CREATE TABLE scores (
    account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    statistic TEXT NOT NULL,
    value INTEGER NOT NULL,
    PRIMARY KEY (account, statistic)
) WITHOUT ROWID;
CREATE INDEX scores_by_rank ON scores (statistic, value DESC, account);

CREATE TABLE guilds (
    number INTEGER PRIMARY KEY AUTOINCREMENT,
    id TEXT UNIQUE,
    name TEXT NOT NULL UNIQUE,
    state TEXT NOT NULL DEFAULT '{}'
);
CREATE TABLE shared_groups (guild INTEGER PRIMARY KEY REFERENCES guilds ON DELETE CASCADE);
CREATE TABLE members (
    number INTEGER PRIMARY KEY,
    guild INTEGER NOT NULL REFERENCES guilds ON DELETE CASCADE,
    account INTEGER NOT NULL UNIQUE REFERENCES accounts ON DELETE CASCADE,
    role INTEGER NOT NULL
);
CREATE INDEX members_by_guild ON members (guild);
CREATE TABLE applications (
    number INTEGER PRIMARY KEY,
    guild INTEGER NOT NULL REFERENCES guilds ON DELETE CASCADE,
    account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    UNIQUE (guild, account)
);
CREATE TABLE chat (
    number INTEGER PRIMARY KEY,
    guild INTEGER NOT NULL REFERENCES guilds ON DELETE CASCADE,
    sender TEXT NOT NULL,
    message TEXT NOT NULL,
    written_at INTEGER NOT NULL
);
CREATE INDEX chat_by_guild ON chat (guild);
CREATE TABLE unannounced_changes (
    number INTEGER PRIMARY KEY,
    guild INTEGER NOT NULL REFERENCES guilds ON DELETE CASCADE,
    made_by INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    joined INTEGER NOT NULL,
    name TEXT NOT NULL,
    made_at INTEGER NOT NULL
);

PRAGMA user_version = 1;
)";

}  // namespace

// Returns true only when it has just created the tables, so the caller can tell a new database
// from an existing one.
bool EnsureSchema(Database& db) {
    const int version = db.Get<int>("PRAGMA user_version");
    if (version == kSchemaVersion) return false;
    // A new file has version 0, but so has any SQLite file that never set one. Only a file without
    // tables is therefore taken as new.
    if (version != 0 || db.Has("SELECT 1 FROM sqlite_schema LIMIT 1")) {
        throw std::runtime_error(
            fmt::format("The database has schema version {}; this build knows version {}.", version, kSchemaVersion));
    }
    db.RunScript(kTables);
    // It has no credentials, so nobody can log in as it.
    db.Run("INSERT INTO accounts (master_id, title_id) VALUES (?, ?)", backend::kDefaultAccountMasterId,
           backend::kDefaultAccountTitleId);
    return true;
}

// The kind takes the lowest two bits, so its values must stay within 0 to 3, or they would run
// into the number. Number 5 of kind 1 becomes 5 * 4 + 1 = 21 before it is spread.
std::string PublicId(IdKind kind, int64_t number) {
    // Multiplying by an odd number and folding the halves are both one-to-one, so no two rows share an id.
    const uint64_t spread = (static_cast<uint64_t>(number) << 2 | static_cast<uint64_t>(kind)) * 0x9E3779B97F4A7C15;
    // The upper half stays as it is and is folded into the lower one, so the step can be undone.
    // Padding with zeros makes every id 16 digits long.
    return fmt::format("{:016X}", spread ^ (spread >> 32));
}

}  // namespace tarnwick::server
