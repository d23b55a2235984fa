/*
 * Checks number conversion and text, seeded random draws and calendar arithmetic, mostly through
 * tables of inputs and expected results with the stress on ties, overflow and malformed text.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>

#include "base/DateTime.h"
#include "base/Numbers.h"
#include "base/Random.h"

namespace tarnwick {
namespace {

TEST(Numbers, RoundHalvesToEvenAndSaturate) {
    // Ties go to the even neighbour, so 12.5 falls to 12 while 37.5 rises to 38. Values beyond int
    // stop at its ends, and NaN becomes 0.
    const std::pair<double, int> cases[] = {{12.5, 12},      {37.5, 38},       {-0.5, 0},           {2.51, 3},
                                            {1e30, INT_MAX}, {-1e30, INT_MIN}, {INFINITY, INT_MAX}, {NAN, 0}};
    for (const auto& [value, expected] : cases) EXPECT_EQ(RoundToInt(value), expected) << value;
    EXPECT_EQ(SaturateToInt(-2.9), -2);
    // The product is 10,000,000,000, far above INT_MAX.
    EXPECT_EQ(SaturatingMultiply(100000, 100000), INT_MAX);
}

TEST(Numbers, WriteTheShortestTextThatReadsBack) {
    const std::pair<double, const char*> cases[] = {
        {12, "12"}, {-0.0, "0"}, {0.1, "0.1"}, {1e14, "100000000000000"}, {1.5e21, "1.5E+21"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(NumberText(value), text);
        EXPECT_EQ(ParseDouble(text), value);
    }
    // Widened to double, 0.1f is about 0.100000001490116, so a float has to be written by its own
    // precision.
    EXPECT_EQ(NumberText(0.1f), "0.1");
    // The whole text must be one finite number: trailing characters, names such as nan, overflow
    // and a double sign are refused.
    for (const char* text : {"", "12x", "nan", "inf", "1e999", "+-1"}) EXPECT_FALSE(ParseDouble(text)) << text;
}

TEST(Random, RepeatsForOneSeedAndExcludesAWholeUpperBound) {
    const auto draw = [] {
        Random::Seed(7);
        std::vector<int> draws(200);
        for (int& value : draws) value = Random::Range(1, 4);
        return draws;
    };
    const auto draws = draw();
    EXPECT_EQ(draws, draw());
    // With 200 draws from three values, a missing one would point to a wrong range and not to
    // chance.
    EXPECT_EQ(std::set(draws.begin(), draws.end()), (std::set{1, 2, 3}));
    // An empty range gives its lower bound.
    EXPECT_EQ(Random::Range(5, 5), 5);
}

TEST(DateTime, ReadsStoredAndLooseForms) {
    // The month comes first in the slashed forms, and a fraction of a second is cut off, not
    // rounded up.
    for (const char* text : {"03/07/2024 18:05:09", "3/7/2024 6:05:09 PM", "2024-03-07T18:05:09.999Z"}) {
        EXPECT_EQ(DateTime::Parse(text).value().ToString(), "03/07/2024 18:05:09") << text;
    }
    for (const char* text : {"", "soon", "02/30/2024 00:00:00", "01/01/2024 24:00:00", "01/01/2024 10:00:00 x"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST(DateTime, KnowsTheCalendarAndStopsAtItsEnds) {
    const DateTime saturday = DateTime::From(2024, 3, 9, 23, 59, 59);
    // 31 + 29 + 9 = 69, which counts the leap day.
    EXPECT_EQ(saturday.DayOfYear(), 69);
    EXPECT_EQ(saturday.StartOfWeek(), DateTime::From(2024, 3, 3));
    // Weeks start on Sunday, so one second past Saturday's end opens a new one.
    EXPECT_EQ(saturday.AddSeconds(1).StartOfWeek(), DateTime::From(2024, 3, 10));
    EXPECT_EQ(saturday.AddSeconds(-1e300).ToString(), "01/01/0001 00:00:00");
    EXPECT_EQ(saturday.AddSeconds(1e300).ToString(), "12/31/9999 23:59:59");
}

}  // namespace
}  // namespace tarnwick
