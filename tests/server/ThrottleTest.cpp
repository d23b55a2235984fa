#include "server/accounts/Throttle.h"

#include <gmock/gmock.h>

#include <fmt/core.h>

#include "server/Refusal.h"

namespace tarnwick::server {
namespace {

constexpr ThrottleRule kRule{.freeTimes = 5, .firstWait = 2, .longestWait = 60, .forgetAfter = 900};
constexpr size_t kMostKeys = 100;
const DateTime kStart = DateTime::From(2025, 1, 15, 12);

// Whether the key was counted, or held back.
bool Counted(Throttle& throttle, const std::string& key, DateTime now) {
    try {
        throttle.Take({{KeyKind::Name, key}}, now, "tries");
        return true;
    } catch (const Refusal& refusal) {
        EXPECT_EQ(refusal.code, ErrorCode::TooManyAttempts);
        return false;
    }
}

void HoldBack(Throttle& throttle, const std::string& key, DateTime now) {
    for (size_t time = 0; time < kRule.freeTimes; ++time) ASSERT_TRUE(Counted(throttle, key, now));
}

TEST(Throttle, AFullThrottleForgetsTheKeysWithTheFewestTimesFirst) {
    Throttle throttle(kRule, kMostKeys);
    HoldBack(throttle, "victim", kStart);
    for (int key = 0; key < 100 * static_cast<int>(kMostKeys); ++key)
        ASSERT_TRUE(Counted(throttle, fmt::format("stranger {}", key), kStart.AddSeconds(0.1)));
    EXPECT_FALSE(Counted(throttle, "victim", kStart.AddSeconds(0.1)));

    // Among keys held back alike, the one left alone longest goes first; the victim's wait is not over yet.
    const DateTime later = kStart.AddSeconds(0.5);
    for (size_t key = 0; key < kMostKeys; ++key) HoldBack(throttle, fmt::format("guesser {}", key), later);
    EXPECT_TRUE(Counted(throttle, "victim", later));
    EXPECT_FALSE(Counted(throttle, fmt::format("guesser {}", kMostKeys - 1), later));
}

}  // namespace
}  // namespace tarnwick::server
