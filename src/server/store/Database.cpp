#include "server/store/Database.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <fcntl.h>
#include <unistd.h>

#include <cmath>

namespace tarnwick::server {
namespace {

// An operator's command may hold the file for a moment while the server runs.
constexpr int kBusyMilliseconds = 5000;

// SQLite would let everybody read the file. Its side files take their mode from this one.
void CreatePrivately(const std::string& path) {
    const int file = open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
    if (file >= 0) close(file);
}

}  // namespace

Query::~Query() { statement.tryReset(); }

void Query::Bind(int64_t value) { statement.bind(++parameter, value); }
void Query::Bind(const std::string& value) { statement.bind(++parameter, value); }
void Query::Bind(DateTime value) { Bind(int64_t{std::llround(value.WholeSeconds().ToUnixSeconds())}); }
void Query::BindNull() { statement.bind(++parameter); }

bool Query::NextRow() {
    column = 0;
    return statement.executeStep();
}

void Query::Read(bool& value) { value = statement.getColumn(column++).getInt() != 0; }
void Query::Read(int& value) { value = statement.getColumn(column++).getInt(); }
void Query::Read(int64_t& value) { value = statement.getColumn(column++).getInt64(); }
void Query::Read(std::string& value) { value = statement.getColumn(column++).getString(); }
void Query::Read(DateTime& value) { value = DateTime::FromUnixSeconds(statement.getColumn(column++).getDouble()); }

Database::Database(const std::string& path) {
    CreatePrivately(path);
    try {
        connection =
            std::make_unique<SQLite::Database>(path, SQLite::OPEN_READWRITE | SQLite::OPEN_NOMUTEX, kBusyMilliseconds);
        RunScript(
            "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON; PRAGMA cache_size = "
            "-65536");
    } catch (const SQLite::Exception& failure) {
        throw std::runtime_error("Cannot open the database " + path + ": " + failure.what());
    }
}

Database::~Database() = default;

void Database::RunScript(Sql statements) { connection->exec(statements.text); }

void Database::RunTransaction(const std::function<void()>& work) {
    const std::lock_guard lock(mutex);
    Run("BEGIN IMMEDIATE");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        // After a full disk SQLite has rolled back by itself, and this fails harmlessly.
        connection->tryExec("ROLLBACK");
        throw;
    }
}

SQLite::Statement& Database::Prepare(Sql sql) {
    auto& statement = statements[sql.text];
    if (!statement) statement = std::make_unique<SQLite::Statement>(*connection, sql.text);
    return *statement;
}

int Database::CountChanges() const { return connection->getChanges(); }

}  // namespace tarnwick::server
