/*
 * Pins the formulas for levels, thresholds, coloured text and dates to known results, mostly at
 * the edges where a rounding or comparison slip would show. The level curves are checked by a
 * round trip from level to experience and back.
 */
#include "game/core/content/Formulas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>

#include "game/core/content/GameSettings.h"

namespace tarnwick::Formulas {
namespace {

TEST(Formulas, TheExactExperienceOfALevelReachesIt) {
    // The round trip must not land a hair below the level through rounding. ASSERT stops at the
    // first bad level instead of reporting hundreds.
    for (double level = 2; level <= 1000; ++level) {
        ASSERT_EQ(GetSkillLevelFromXp(GetXpRequiredForSkillLevel(level)), level);
        ASSERT_EQ(GetPlayerLevel(GetXpRequiredForPlayerLevel(level)), level);
        ASSERT_EQ(GetGuildLevel(GetXpRequiredForGuildLevel(level)), level);
    }
    EXPECT_EQ(GetSkillLevelFromXp(79), 1);
    EXPECT_EQ(GetSkillLevelFromXp(639), 3);
    EXPECT_EQ(GetSkillLevelFromXp(1e300), GameSettings::Get().maxSkillLevel);
    // Players start at level 0, skills and guilds at level 1.
    EXPECT_EQ(GetPlayerLevel(0), 0);
    EXPECT_EQ(GetPlayerLevel(127), 0);
    EXPECT_EQ(GetGuildLevel(0), 1);
    EXPECT_EQ(GetGuildLevel(31), 1);
}

TEST(Formulas, ThresholdsHoldAtTheirEdges) {
    EXPECT_EQ(GetStageLevelRequirement(1, 0), 1);
    EXPECT_EQ(GetStageLevelRequirement(2, 0), 20);
    EXPECT_EQ(GetStageLevelRequirement(1, 1), 320);
    EXPECT_EQ(GetPetRank(9.99), 0);
    EXPECT_EQ(GetPetRank(100), 2);
    EXPECT_EQ(GetPetRank(1000), 5);
    EXPECT_EQ(GetPetMedalsToUpgrade(5), 0);
    // 15 is 1 + 2 + 3 + 4 + 5.
    EXPECT_EQ(GetCapeShardPersistentCount(5), 15);
    EXPECT_EQ(GetCapeShardPersistentCount(6), 0);
    // 100,000 a level, held at the largest int rather than wrapping round to a negative health.
    const std::pair<int, double> bossHp[] = {
        {0, 0}, {1, 100000}, {6, 600000}, {21474, 2147400000}, {21475, 2147483647}, {30000, 2147483647}};
    for (const auto& [level, hp] : bossHp) EXPECT_EQ(GetGuildBossHp(level), hp) << level;
}

TEST(Formulas, ColoursFollowTheSign) {
    EXPECT_EQ(GetStatColoredText(1500, "x", "%"), "<color=#64FF64>+x1.5K%</color>");
    EXPECT_EQ(GetStatColoredText(-5), "<color=#FF6464>-5</color>");
    // Zero gets neither a colour nor a plus sign, but keeps its prefix and suffix.
    EXPECT_EQ(GetStatColoredText(0, "x", "%"), "x0%");
    EXPECT_EQ(GetColoredTextRYG("a", 0), "<color=#FDF886>a</color>");
    EXPECT_EQ(GetColoredTextRWG("a", NAN), "a");
    EXPECT_EQ(GetColoredTextSuccessChance("a", 50), "<color=#FDF886>a</color>");
    EXPECT_EQ(GetColoredTextSuccessChance("a", -1), "a");
    EXPECT_EQ(GetColoredText("a", Color::Hex(0x0a80ff)), "<color=#0A80FF>a</color>");
}

TEST(Formulas, ShowsStoredDatesInTheDevicesZone) {
    // WEST5 is a POSIX zone five hours behind UTC without daylight saving, so 05:04 becomes 12:04
    // AM and 02:30 on New Year's Day falls in the year before. The C library takes up the change
    // on tzset.
    setenv("TZ", "WEST5", 1);
    tzset();
    EXPECT_EQ(UtcToLocalTime("03/07/2024 05:04:09", "M/dd/yyyy h:mm tt"), "3/07/2024 12:04 AM");
    EXPECT_EQ(UtcToLocalTime("01/01/2024 02:30:00", "M/dd/yyyy h:mm tt"), "12/31/2023 9:30 PM");
    EXPECT_EQ(UtcToLocalTime("soon", "M/dd"), "");
    // The checks above are EXPECTs, so a failure still reaches this cleanup and the zone does not
    // leak into later tests.
    unsetenv("TZ");
    tzset();
}

}  // namespace
}  // namespace tarnwick::Formulas
