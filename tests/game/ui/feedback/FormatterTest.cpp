/*
 * Pins down the text that numbers are shown as, in the short form with a suffix and in the long
 * form with separators. The short form depends on the global
 * AppSettings::largeNumberDisplayEnabled, which the first test switches and then sets back for
 * whatever runs after it.
 */
#include "game/ui/feedback/Formatter.h"

#include <gtest/gtest.h>

#include "game/core/AppSettings.h"

namespace tarnwick {
namespace {

using Formatter::FormatNumber;

TEST(Formatter, ShortensAtTheEdgesOfEachBand) {
    AppSettings::largeNumberDisplayEnabled = true;
    // Values up to 999 are rounded down, so -0.5 gives -1. Above that the band is chosen before
    // rounding to two decimals, so 999999 stays in K as 1000K. 1.005 and 2.675 lie slightly below
    // the half in binary, yet must round up. The edge 999999995904 is 1e12 as the nearest float.
    const std::pair<double, const char*> cases[] = {{0, "0"},
                                                    {12.7, "12"},
                                                    {-0.5, "-1"},
                                                    {999, "999"},
                                                    {999.9, "1K"},
                                                    {1005, "1.01K"},
                                                    {2675, "2.68K"},
                                                    {1500, "1.5K"},
                                                    {-1234, "-1.23K"},
                                                    {999999, "1000K"},
                                                    {1e6, "1M"},
                                                    {1e9, "1000M"},
                                                    {1e9 + 1, "1B"},
                                                    {999999995904, "1000B"},
                                                    {999999995905, "1T"},
                                                    {1e21, "1000Qi"},
                                                    {1.1e21, "1.1Se"},
                                                    {1e39, "1000Ud"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(FormatNumber(value), text);

    AppSettings::largeNumberDisplayEnabled = false;
    EXPECT_EQ(FormatNumber(2.5e12), "2.5T");
    // This edge is 1e15 as the nearest float. Beyond it the exponent moves in steps of three, so
    // 1.234e20 becomes 123.4E+18.
    EXPECT_EQ(FormatNumber(999999986991104), "1000T");
    EXPECT_EQ(FormatNumber(999999986991105), "1E+15");
    EXPECT_EQ(FormatNumber(1.234e20), "123.4E+18");
    AppSettings::largeNumberDisplayEnabled = true;
}

TEST(Formatter, LongFormsRoundHalvesAwayFromZero) {
    // The separators are the device's, so only their places are compared.
    const auto marked = [](std::string text) {
        for (char& c : text) c = std::isdigit(static_cast<unsigned char>(c)) || c == '-' ? c : '_';
        return text;
    };
    EXPECT_EQ(marked(Formatter::FormatNumberLong(999.5)), "1_000");
    EXPECT_EQ(marked(Formatter::FormatNumberLong(-1234566.5)), "-1_234_567");
    // A negative value that rounds to zero loses its minus sign.
    EXPECT_EQ(marked(Formatter::FormatNumberLong(-0.04)), "0");
    EXPECT_EQ(marked(Formatter::FormatNumberLongWithDecimals(1012.5)), "1_012_50");
    EXPECT_EQ(marked(Formatter::FormatNumberLongWithDecimals(0.005)), "0_01");
}

}  // namespace
}  // namespace tarnwick
