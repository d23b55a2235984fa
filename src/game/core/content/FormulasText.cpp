/*
 * Builds rich text by wrapping strings in colour tags, and writes stored UTC dates in local time.
 * The colour is picked by the sign of a value, by the size of a percentage or by the caller, and
 * every choice ends in the same wrapper. Dates take a separate path: the text is parsed, shifted
 * to the device's zone, then written run by run from the format.
 */
#include <fmt/core.h>

#include <cmath>
#include <ctime>

#include "base/DateTime.h"
#include "game/core/content/Formulas.h"
#include "game/ui/feedback/Formatter.h"

namespace tarnwick::Formulas {

namespace {

constexpr std::string_view kRed = "#FF6464";
constexpr std::string_view kYellow = "#FDF886";
constexpr std::string_view kGreen = "#64FF64";
constexpr std::string_view kWhite = "#FFFFFF";

std::string Wrap(std::string_view text, std::string_view hex) { return fmt::format("<color={}>{}</color>", hex, text); }

// NaN is neither equal to zero nor below it, so without the first check it would come out green.
std::string WrapBySign(std::string_view text, double value, std::string_view hexAtZero) {
    if (std::isnan(value)) return std::string(text);
    if (value == 0) return Wrap(text, hexAtZero);
    return Wrap(text, value < 0 ? kRed : kGreen);
}

// One run of equal letters in a date format. Its length is the least number of digits.
std::string DateField(const std::tm& time, std::string_view run) {
    // The run's length is passed as the width, so 7 under "dd" becomes "07". A longer value is
    // never cut: "yy" still writes all four digits of the year.
    const auto padded = [&](int value) { return fmt::format("{:0{}}", value, run.size()); };
    switch (run.front()) {
        case 'y': return padded(time.tm_year + 1900);
        case 'M': return padded(time.tm_mon + 1);
        case 'd': return padded(time.tm_mday);
        case 'H': return padded(time.tm_hour);
        // Midnight and noon both read 12: hour 0 gives 11 % 12 + 1 = 12, and hour 13 gives 24 % 12
        // + 1 = 1.
        case 'h': return padded((time.tm_hour + 11) % 12 + 1);
        case 'm': return padded(time.tm_min);
        case 's': return padded(time.tm_sec);
        // The length of the run makes no difference here.
        case 't': return time.tm_hour < 12 ? "AM" : "PM";
        // Separators such as "/" and ":" pass through unchanged, as does any letter not listed
        // above.
        default: return std::string(run);
    }
}

}  // namespace

// The plus sign goes in front of `before`: 5 with "%" after it becomes a green "+5%". Zero keeps
// both affixes but gets no colour tag, and NaN loses the affixes too.
std::string GetStatColoredText(double value, std::string_view before, std::string_view after) {
    const std::string number = Formatter::FormatNumber(value);
    if (std::isnan(value)) return number;
    const std::string text = fmt::format("{}{}{}{}", value > 0 ? "+" : "", before, number, after);
    return value == 0 ? text : GetColoredTextRWG(text, value);
}

std::string GetColoredTextRYG(std::string_view text, double value) { return WrapBySign(text, value, kYellow); }

std::string GetColoredTextRWG(std::string_view text, double value) { return WrapBySign(text, value, kWhite); }

// The bounds are inclusive, so 50 is already yellow. A negative percentage or NaN fails all three
// comparisons and leaves the text plain.
std::string GetColoredTextSuccessChance(std::string_view text, double percent) {
    if (percent >= 100) return Wrap(text, kGreen);
    if (percent >= 50) return Wrap(text, kYellow);
    return percent >= 0 ? Wrap(text, kRed) : std::string(text);
}

std::string GetColoredTextGreen(std::string_view text) { return Wrap(text, kGreen); }

std::string GetColoredTextRed(std::string_view text) { return Wrap(text, kRed); }

std::string GetColoredText(std::string_view text, Color color) { return Wrap(text, color.ToHex()); }

std::string UtcToLocalTime(std::string_view utcTime, std::string_view format) {
    const std::optional<DateTime> moment = DateTime::Parse(utcTime);
    if (!moment) return "";
    const std::time_t seconds = std::llround(moment->WholeSeconds().ToUnixSeconds());
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return "";

    std::string text;
    while (!format.empty()) {
        // At the last run nothing different follows, and the npos that comes back makes substr
        // take the rest. A run holds at least one character, so the loop always moves on.
        const std::string_view run = format.substr(0, format.find_first_not_of(format.front()));
        text += DateField(local, run);
        format.remove_prefix(run.size());
    }
    return text;
}

}  // namespace tarnwick::Formulas
