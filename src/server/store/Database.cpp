#include "server/store/Database.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <condition_variable>

namespace tarnwick::server {
namespace {

// An operator's command may hold the file for a moment while the server runs.
constexpr int kBusyMilliseconds = 5000;
// The thread that runs them has a reply of its own to send.
constexpr int kTurnsInOneGo = 32;

// SQLite would let everybody read the file. Its side files take their mode from this one.
void CreatePrivately(const std::string& path) {
    const int file = open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
    if (file >= 0) close(file);
}

}  // namespace

// A transaction that is waiting to be run.
struct Database::Turn {
    const std::function<void()>& work;
    std::exception_ptr failure;
    bool done = false;
    std::condition_variable changed;
};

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
    Turn turn{work};
    std::unique_lock lock(mutex);
    turns.push_back(&turn);
    turn.changed.wait(lock, [&] { return turn.done || (!busy && turns.front() == &turn); });
    if (!turn.done) RunTurns(lock);
    if (turn.failure) std::rethrow_exception(turn.failure);
}

// The thread whose turn it is runs those behind it too. Waking each one's own thread would leave the disk idle for
// about half as long as a commit takes.
void Database::RunTurns(std::unique_lock<std::mutex>& lock) {
    busy = true;
    for (int count = 0; count < kTurnsInOneGo && !turns.empty(); ++count) {
        Turn& turn = *turns.front();
        lock.unlock();
        turn.failure = Commit(turn.work);
        lock.lock();
        turns.pop_front();
        turn.done = true;
        turn.changed.notify_one();
    }
    busy = false;
    if (!turns.empty()) turns.front()->changed.notify_one();
}

std::exception_ptr Database::Commit(const std::function<void()>& work) {
    try {
        Run("BEGIN IMMEDIATE");
        work();
        Run("COMMIT");
        return nullptr;
    } catch (...) {
        // After a full disk SQLite has rolled back by itself, and this fails harmlessly.
        connection->tryExec("ROLLBACK");
        return std::current_exception();
    }
}

SQLite::Statement& Database::Prepare(Sql sql) {
    auto& statement = statements[sql.text];
    if (!statement) statement = std::make_unique<SQLite::Statement>(*connection, sql.text);
    return *statement;
}

int Database::CountChanges() const { return connection->getChanges(); }

}  // namespace tarnwick::server
