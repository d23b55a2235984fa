#pragma once

#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "base/DateTime.h"

namespace SQLite {
class Database;
class Statement;
}  // namespace SQLite

namespace tarnwick::server {

// A statement's text. Only a literal will do, so values can reach the database only as bound parameters.
struct Sql {
    consteval Sql(const char* text) : text(text) {}
    const char* text;
};

// One run of a prepared statement.
class Query {
public:
    explicit Query(SQLite::Statement& statement) : statement(statement) {}
    ~Query();
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    void Bind(int64_t value);
    void Bind(const std::string& value);
    void Bind(DateTime value);
    template <class T>
    void Bind(const std::optional<T>& value) {
        value ? Bind(*value) : BindNull();
    }

    bool NextRow();

    // Each takes the row's next column. NULL reads as 0 or as empty.
    void Read(bool& value);
    void Read(int& value);
    void Read(int64_t& value);
    void Read(std::string& value);
    void Read(DateTime& value);
    template <class... Columns>
    void Read(std::tuple<Columns...>& row) {
        std::apply([this](auto&... columns) { (Read(columns), ...); }, row);
    }

private:
    void BindNull();

    SQLite::Statement& statement;
    int parameter = 0;
    int column = 0;
};

// The SQLite file. Statements run inside Transact, one thread at a time; a commit is on the disk when it returns.
// Dates are kept to the whole second.
class Database {
public:
    explicit Database(const std::string& path);
    ~Database();

    // Commits what `work` did and hands on its result, or undoes all of it when it throws. It may be run
    // on another caller's thread.
    template <class Work>
    auto Transact(const Work& work) {
        using Result = decltype(work());
        if constexpr (std::is_void_v<Result>) {
            RunTransaction(work);
        } else {
            Result result;
            RunTransaction([&] { result = work(); });
            return result;
        }
    }

    // A row is one column's type, or a tuple of them.
    template <class Row, class... Values>
    std::vector<Row> All(Sql sql, const Values&... values) {
        Query query(Prepare(sql));
        (query.Bind(values), ...);
        std::vector<Row> rows;
        while (query.NextRow()) {
            Row row;
            query.Read(row);
            rows.push_back(std::move(row));
        }
        return rows;
    }

    template <class Row, class... Values>
    std::optional<Row> Find(Sql sql, const Values&... values) {
        std::vector<Row> rows = All<Row>(sql, values...);
        return rows.empty() ? std::nullopt : std::optional<Row>(std::move(rows.front()));
    }

    // For a statement that always gives a row.
    template <class Row, class... Values>
    Row Get(Sql sql, const Values&... values) {
        return Find<Row>(sql, values...).value();
    }

    template <class... Values>
    bool Has(Sql sql, const Values&... values) {
        return Find<int>(sql, values...).has_value();
    }

    // Gives the number of rows changed.
    template <class... Values>
    int Run(Sql sql, const Values&... values) {
        All<int>(sql, values...);
        return CountChanges();
    }

    void RunScript(Sql statements);

private:
    struct Turn;

    void RunTransaction(const std::function<void()>& work);
    void RunTurns(std::unique_lock<std::mutex>& lock);
    std::exception_ptr Commit(const std::function<void()>& work);
    SQLite::Statement& Prepare(Sql sql);
    int CountChanges() const;

    std::mutex mutex;
    std::deque<Turn*> turns;
    bool busy = false;

    std::unique_ptr<SQLite::Database> connection;
    std::unordered_map<const char*, std::unique_ptr<SQLite::Statement>> statements;
};

}  // namespace tarnwick::server
