/*
 * Formats numbers as text, parses them back and brings doubles into the range of int. The
 * floating-point overloads and the parsers go through two templates built on std::to_chars and
 * std::from_chars, which ignore the locale, so text written under one language setting reads back
 * under another.
 */
#include "base/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "base/Strings.h"

namespace tarnwick {
namespace {

template <class Number>
std::string ShortestText(Number value) {
    const Number size = std::abs(value);
    // From 0.0001 up to just below 1e15 the digits are written out; 1e15 itself becomes "1E+15".
    const bool plain = size == 0 || (size >= Number(1e-4) && size < Number(1e15));
    char buffer[64];
    // Negative zero compares equal to 0 and is swapped for it, so the text is "0" and not "-0".
    char* end = std::to_chars(buffer, buffer + sizeof buffer, value == 0 ? Number(0) : value,
                              plain ? std::chars_format::fixed : std::chars_format::scientific)
                    .ptr;
    std::replace(buffer, end, 'e', 'E');
    return {buffer, end};
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // std::from_chars takes no leading plus. "+5" loses its sign here, while "+-5" keeps it and is
    // refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses "12a"; the finite check refuses "inf" and "nan", which std::from_chars
    // accepts.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

double RoundToEven(double value) { return std::nearbyint(value); }

int SaturateToInt(double value) {
    if (std::isnan(value)) return 0;
    using Limits = std::numeric_limits<int>;
    // Clamping comes before the cast, since casting a double outside int's range is undefined.
    return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

// The remainder is the distance to the nearest multiple of 2, from -1 to 1: 1.5 gives -0.5 and so
// 0.5.
float PingPong(double time) { return static_cast<float>(std::abs(std::remainder(time, 2.0))); }

std::string NumberText(double value) { return ShortestText(value); }
std::string NumberText(float value) { return ShortestText(value); }
std::string NumberText(int value) { return std::to_string(value); }

std::optional<double> ParseDouble(std::string_view text) { return Parse<double>(text); }
std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }

std::optional<int> ParseCount(std::string_view text) {
    const std::optional<int> count = ParseInt(text);
    return count && *count >= 0 ? count : std::nullopt;
}

}  // namespace tarnwick
