/*
 * Checks the ladder that turns a tool's level into workers, and the tool level at which each item
 * tier can take them.
 */
#include "game/activities/skilling/SkillingManager.h"

#include <gtest/gtest.h>

#include <optional>

namespace tarnwick::SkillingManager {
namespace {

TEST(SkillingManager, EachRungOfTheLadderEarnsTenWorkers) {
    struct Case {
        double toolLevel;
        int workers;
        std::optional<double> next;
    };
    // Rungs double from 1000, so the twentieth is 1000 * 2^19 = 524,288,000. Cases sit on a rung
    // or one below it; past the last, the count stays at 200 and next is empty.
    const Case cases[] = {{0, 0, 1000},         {999, 0, 1000},   {1000, 10, 2000},
                          {1999, 10, 2000},     {4000, 30, 8000}, {524287999, 190, 524288000},
                          {524288000, 200, {}}, {1e30, 200, {}}};
    for (const Case& each : cases) {
        EXPECT_EQ(GetWorkersFromToolLevel(each.toolLevel), each.workers) << each.toolLevel;
        EXPECT_EQ(GetNextWorkerUnlockLevel(each.toolLevel), each.next) << each.toolLevel;
    }
}

TEST(SkillingManager, HigherTiersTakeWorkersFromHigherToolLevels) {
    EXPECT_EQ(GetLevelToUnlockWorkers(1), 1000);
    EXPECT_EQ(GetLevelToUnlockWorkers(2), 2000);
    EXPECT_EQ(GetLevelToUnlockWorkers(3), 4000);
}

}  // namespace
}  // namespace tarnwick::SkillingManager
