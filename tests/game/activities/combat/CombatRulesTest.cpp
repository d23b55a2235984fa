/*
 * Pins the combat formulas to fixed results, covering hero damage, percentages, the limits of a
 * hit and drop bonuses.
 */
#include "game/activities/combat/CombatRules.h"

#include <gtest/gtest.h>

#include <limits>

namespace tarnwick::CombatRules {
namespace {

TEST(CombatRules, WeaknessTalentAndCriticalMultiply) {
    EXPECT_EQ(HeroDamage(100, true, true, 2), 900);
    EXPECT_EQ(HeroDamage(10, false, false, 1), 12);
    EXPECT_EQ(HeroDamage(14, false, false, 1), 18);
}

TEST(CombatRules, PercentagesAreTakenInSinglePrecision) {
    for (const auto& [damage, heal] : {std::pair{41, 4}, {45, 4}, {55, 5}, {100, 10}}) {
        EXPECT_EQ(LeechHeal(damage, 10), heal) << damage;
    }
    EXPECT_EQ(DamageTaken(100, 30), 70);
    // Held as a float, 0.07 is slightly more than 7 percent, so what remains falls just short of
    // 93 and is cut to 92.
    EXPECT_EQ(DamageTaken(100, 7), 92);
}

TEST(CombatRules, AHitNeitherHealsNorOverflows) {
    EXPECT_EQ(DamageTaken(100, 150), 0);
    EXPECT_EQ(DamageTaken(1e12, 0), std::numeric_limits<int>::max());
}

TEST(CombatRules, DropBonusesAreSharesOfTheUnboostedValue) {
    EXPECT_EQ(DropChance(50, 0, 4), 100);
    EXPECT_EQ(DropChance(90, 50, 0), 100);
    // 10 gains a fifth (2) and a quarter (2.5), which makes 14.5; compounding the two would give
    // 15.
    EXPECT_FLOAT_EQ(DropChance(10, 20, 1), 14.5f);
    // 20.5 doubled, then a fifth and a quarter of 20.5.
    EXPECT_EQ(DropAmount(20.5f, 2, 20, 1), 41 + 4 + 5);
}

}  // namespace
}  // namespace tarnwick::CombatRules
