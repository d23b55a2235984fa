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

std::string AddressOf(int number) {
    return fmt::format("10.{}.{}.{}", number >> 16, (number >> 8) & 255, number & 255);
}

// At the service's own figures. One address that logs in to names by the thousand keeps only its latest few, and
// leaves everybody else's home alone; many addresses together push out the pairs gone longest without a login.
TEST(KnownAddresses, OneAddressPushesOutOnlyItsOwnAndAllTogetherStayWithinTheCap) {
    KnownAddresses known(kMostKnownAddresses, kMostNamesPerAddress);
    known.Remember("hero", "198.51.100.1");
    const int flood = 2 * static_cast<int>(kMostKnownAddresses);
    for (int name = 0; name < flood; ++name) known.Remember(fmt::format("name{}", name), "203.0.113.7");
    EXPECT_TRUE(known.Knows("hero", "198.51.100.1"));
    EXPECT_TRUE(known.Knows(fmt::format("name{}", flood - 1), "203.0.113.7"));
    EXPECT_TRUE(known.Knows(fmt::format("name{}", flood - kMostNamesPerAddress), "203.0.113.7"));
    EXPECT_FALSE(known.Knows(fmt::format("name{}", flood - kMostNamesPerAddress - 1), "203.0.113.7"));

    // A login renews a pair, so the hero's home outlasts a crowd of addresses that came after it.
    const int crowd = static_cast<int>(kMostKnownAddresses);
    for (int address = 0; address < crowd; ++address) {
        known.Remember("stranger", AddressOf(address));
        if (address == crowd / 2) known.Remember("hero", "198.51.100.1");
    }
    EXPECT_TRUE(known.Knows("hero", "198.51.100.1"));
    EXPECT_TRUE(known.Knows("stranger", AddressOf(crowd - 1)));
    // The cap was reached, and the oldest pairs went: the flood's address, and the crowd's first.
    EXPECT_FALSE(known.Knows(fmt::format("name{}", flood - 1), "203.0.113.7"));
    EXPECT_FALSE(known.Knows("stranger", AddressOf(0)));
}

}  // namespace
}  // namespace tarnwick::server
