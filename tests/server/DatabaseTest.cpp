#include "server/store/Database.h"

#include <gtest/gtest.h>

#include <thread>

#include "base/Files.h"

namespace tarnwick::server {
namespace {

TEST(Database, ConcurrentTransactionsEachKeepTheirOwnOutcome) {
    constexpr int kThreads = 40;
    constexpr int kRounds = 10;
    const TemporaryFolder folder;
    Database db(folder.Path() + "/test.db");
    db.RunScript("CREATE TABLE counter (value); INSERT INTO counter VALUES (0)");

    const auto increment = [&] {
        db.Run("UPDATE counter SET value = ?", db.Get<int>("SELECT value FROM counter") + 1);
    };
    const auto incrementAndFail = [&] {
        increment();
        throw std::range_error("undone");
    };
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < kThreads; ++thread) {
        threads.emplace_back([&] {
            for (int round = 0; round < kRounds; ++round) {
                EXPECT_NO_THROW(db.Transact(increment));
                EXPECT_THROW(db.Transact(incrementAndFail), std::range_error);
            }
        });
    }
    threads.clear();
    EXPECT_EQ(db.Get<int>("SELECT value FROM counter"), kThreads * kRounds);
}

}  // namespace
}  // namespace tarnwick::server
