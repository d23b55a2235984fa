/*
 * Turns numbers into text by rounding their decimal digits instead of the binary value.
 * FormatNumber takes the first band that the number exceeds, scales by its power of ten and
 * appends a suffix or an exponent. The two long forms print the number in full with the device's
 * separators. Round does the digit work for both ways, and NaN and the infinities are answered
 * before they reach it.
 */
#include "game/ui/feedback/Formatter.h"

#include <fmt/core.h>

#include <cmath>
#include <locale>
#include <stdexcept>

#include "game/core/AppSettings.h"

namespace tarnwick::Formatter {

namespace {

// A double carries 15 significant decimal digits faithfully; asking for more would bring binary
// noise back into the rounding.
constexpr int kSignificantDigits = 15;
constexpr int kFirstScientificExponent = 15;

// The bound is exclusive and the first match wins, so the table must run from the largest band
// down: 999 stays plain, 1000 becomes "1K".
struct Band {
    double above;
    int exponent;
    const char* suffix;
};

// From a trillion up, a band starts at the single-precision value nearest its power of ten.
constexpr Band kBands[] = {{1e36f, 36, "Ud"}, {1e33f, 33, "Dc"}, {1e30f, 30, "No"}, {1e27f, 27, "Oc"},
                           {1e24f, 24, "Sp"}, {1e21f, 21, "Se"}, {1e18f, 18, "Qi"}, {1e15f, 15, "Qa"},
                           {1e12f, 12, "T"},  {1e9, 9, "B"},     {999999, 6, "M"},  {999, 3, "K"}};

struct Digits {
    const char* sign;
    std::string whole;
    std::string fraction;
};

// A carry out of the first digit lengthens the string: "999" becomes "1000", and an empty string
// becomes "1".
void Increment(std::string& digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '9') return void(++*digit);
        *digit = '0';
    }
    digits.insert(0, "1");
}

// value / 10^shift, rounded half away from zero. Working on decimal digits keeps 1005 from becoming 1.00499...K.
Digits Round(double value, int shift, int decimals) {
    const std::string scientific = fmt::format("{:.{}e}", std::abs(value), kSignificantDigits - 1);
    std::string digits = scientific.substr(0, 1) + scientific.substr(2, kSignificantDigits - 1);
    // The number of digits that survive. For 1005 with shift 3 and 2 decimals it is 3 + 1 - 3 + 2
    // = 3: "100" is kept, the next digit is 5, and the result is "101", read as 1.01.
    const int kept = std::stoi(scientific.substr(scientific.find('e') + 1)) + 1 - shift + decimals;
    const bool roundsUp = kept >= 0 && kept < kSignificantDigits && digits[kept] >= '5';
    digits.resize(std::max(kept, 0), '0');
    if (roundsUp) Increment(digits);
    // Small values need leading zeros: 0.05 with 2 decimals keeps only "5", which is padded to
    // "005" and split into "0" and "05".
    if (std::ssize(digits) <= decimals) digits.insert(0, decimals + 1 - digits.size(), '0');

    // A negative value that rounds to nothing but zeros drops its sign, so no "-0.00" appears.
    const bool negative = value < 0 && digits.find_first_not_of('0') != std::string::npos;
    const size_t point = digits.size() - decimals;
    return {negative ? "-" : "", digits.substr(0, point), digits.substr(point)};
}

std::string NonFinite(double value) {
    if (std::isnan(value)) return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

struct Separators {
    char group = ',';
    char point = '.';
};

// A device without a language of its own, or with one that is not installed, gets the English separators.
Separators DeviceSeparators() {
    try {
        const std::locale device("");
        const auto& marks = std::use_facet<std::numpunct<char>>(device);
        if (marks.grouping().empty()) return {};
        return {marks.thousands_sep(), marks.decimal_point()};
    } catch (const std::runtime_error&) {
        return {};
    }
}

std::string Grouped(double value, int decimals) {
    if (!std::isfinite(value)) return NonFinite(value);
    static const Separators separators = DeviceSeparators();
    auto [sign, whole, fraction] = Round(value, 0, decimals);
    // Working from the right keeps the places still to come valid: "1234567" gets its marks at 4
    // and then at 1.
    for (auto place = std::ssize(whole) - 3; place > 0; place -= 3) whole.insert(place, 1, separators.group);
    return sign + whole + (fraction.empty() ? "" : separators.point + fraction);
}

}  // namespace

std::string FormatNumber(double num) {
    if (!std::isfinite(num)) return NonFinite(num);
    for (const Band& band : kBands) {
        if (std::abs(num) <= band.above) continue;
        auto [sign, whole, fraction] = Round(std::floor(num), band.exponent, 2);
        // For "00" the search returns npos, and npos + 1 wraps to 0, so the whole fraction goes
        // and no point is printed.
        fraction.erase(fraction.find_last_not_of('0') + 1);
        const bool named = band.exponent < kFirstScientificExponent || AppSettings::largeNumberDisplayEnabled;
        return fmt::format("{}{}{}{}{}", sign, whole, fraction.empty() ? "" : ".", fraction,
                           named ? band.suffix : fmt::format("E+{}", band.exponent));
    }
    return std::to_string(std::lround(std::floor(num)));
}

std::string FormatNumberLong(double num) { return Grouped(num, 0); }

std::string FormatNumberLongWithDecimals(double num) { return Grouped(num, 2); }

}  // namespace tarnwick::Formatter
