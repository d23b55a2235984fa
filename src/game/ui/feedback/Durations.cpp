/*
 * Splits a length of time into its units by integer division, once it has been clamped to a whole,
 * non-negative int.
 */
#include "game/ui/feedback/Durations.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/Numbers.h"

namespace tarnwick::Durations {
namespace {

int WholeSeconds(double seconds) { return std::max(SaturateToInt(seconds), 0); }

}  // namespace

std::string Clock(double seconds) {
    const int whole = WholeSeconds(seconds);
    const int days = whole / 86400;
    // 90061 seconds are one day and, with the hours taken modulo 24, 01:01:01, which gives
    // "1.01:01:01".
    const std::string time = fmt::format("{:02}:{:02}:{:02}", whole / 3600 % 24, whole / 60 % 60, whole % 60);
    return days > 0 ? fmt::format("{}.{}", days, time) : time;
}

std::string HoursAndMinutes(double seconds) {
    const int whole = WholeSeconds(seconds);
    // Hours are not carried into days: 90000 seconds read "25h 00m".
    return fmt::format("{}h {:02}m", whole / 3600, whole / 60 % 60);
}

std::string DaysHoursAndMinutes(double seconds) {
    const int whole = WholeSeconds(seconds);
    return fmt::format("{}d {}h {}m", whole / 86400, whole / 3600 % 24, whole / 60 % 60);
}

}  // namespace tarnwick::Durations
