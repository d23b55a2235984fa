/*
 * Keeps a moment as one count of microseconds since 01/01/0001 and works out the calendar parts
 * when asked. The date library converts between day numbers and dates, while the time of day is
 * plain division. Text is read by Scanner, which eats it from the front: first the day, then the
 * time. Shifts in time go through AddSeconds, which holds the result inside the calendar.
 */
#include "base/DateTime.h"

#include <date/date.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "base/Strings.h"

namespace tarnwick {
namespace {

constexpr int64_t kSecond = 1'000'000;
constexpr int64_t kDay = 86400 * kSecond;
// Days from 01/01/0001 to 01/01/1970, where the date library starts its count.
constexpr int64_t kDaysToUnixEpoch = 719162;
// The last microsecond of 12/31/9999.
constexpr int64_t kLatest = 3652059 * kDay - 1;

date::year_month_day Calendar(int64_t days) { return date::sys_days(date::days(days - kDaysToUnixEpoch)); }

std::string ClockText(int64_t microseconds) {
    // 65109 seconds into the day comes out as 18:05:09.
    const int64_t seconds = microseconds % kDay / kSecond;
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

// Takes the parts of a date text from its front.
struct Scanner {
    std::string_view rest;

    bool Skip(std::string_view text) {
        if (!rest.starts_with(text)) return false;
        rest.remove_prefix(text.size());
        return true;
    }

    bool AtDigit() const { return !rest.empty() && rest[0] >= '0' && rest[0] <= '9'; }

    // Takes four digits at most, so the value cannot overflow. A fifth digit stays in rest, where
    // the next separator check fails on it.
    bool Number(int& value) {
        if (!AtDigit()) return false;
        value = 0;
        for (int digits = 0; digits < 4 && AtDigit(); ++digits, rest.remove_prefix(1))
            value = value * 10 + rest[0] - '0';
        return true;
    }

    double Fraction() {
        double fraction = 0;
        for (double unit = 0.1; AtDigit(); unit /= 10, rest.remove_prefix(1)) fraction += (rest[0] - '0') * unit;
        return fraction;
    }

    // The first number is read as a month. A dash after it shows that it was the year, as in
    // "2024-03-07", while a slash means "3/7/2024".
    std::optional<DateTime> Day() {
        int year = 0, month = 0, day = 0;
        if (!Number(month)) return std::nullopt;
        if (Skip("-")) {
            year = month;
            if (!Number(month) || !Skip("-") || !Number(day)) return std::nullopt;
        } else if (!Skip("/") || !Number(day) || !Skip("/") || !Number(year)) {
            return std::nullopt;
        }
        // The bounds on month and day come before the library's check because it keeps each in one
        // byte, where a month of 257 would turn into 1. Its own check then refuses dates such as
        // February 30.
        if (year < 1 || month > 12 || day > 31 || !(date::year(year) / month / day).ok()) return std::nullopt;
        return DateTime::From(year, month, day);
    }

    // A date without a time counts as midnight, and the seconds may be left out.
    std::optional<double> SecondsOfDay() {
        if (rest.empty()) return 0;
        int hour = 0, minute = 0, second = 0;
        if (!(Skip(" ") || Skip("T")) || !Number(hour) || !Skip(":") || !Number(minute)) return std::nullopt;
        if (Skip(":") && !Number(second)) return std::nullopt;
        const double fraction = Skip(".") ? Fraction() : 0;
        if (const bool afternoon = Skip(" PM"); afternoon || Skip(" AM")) {
            if (hour > 12) return std::nullopt;
            // 12 AM becomes 0, 12 PM stays 12 and 6 PM becomes 18.
            hour = hour % 12 + (afternoon ? 12 : 0);
        }
        Skip("Z");
        // Leftover text fails the whole parse, so a time with an offset such as "+02:00" is
        // refused and not misread as UTC.
        if (!rest.empty() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
        return hour * 3600 + minute * 60 + second + fraction;
    }
};

}  // namespace

// Does not check its arguments: the date must exist, as Scanner makes sure before it calls this.
DateTime DateTime::From(int year, int month, int day, int hour, int minute, int second) {
    const int64_t days = date::sys_days(date::year(year) / month / day).time_since_epoch().count() + kDaysToUnixEpoch;
    return DateTime(days * kDay + (hour * 3600 + minute * 60 + second) * kSecond);
}

DateTime DateTime::FromUnixSeconds(double seconds) { return DateTime(kDaysToUnixEpoch * kDay).AddSeconds(seconds); }

DateTime DateTime::SystemNow() {
    return FromUnixSeconds(std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count());
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    Scanner scanner{Trim(text)};
    // Day must run before SecondsOfDay, since both take from the same remaining text.
    const auto day = scanner.Day();
    const auto seconds = scanner.SecondsOfDay();
    if (!day || !seconds) return std::nullopt;
    return day->AddSeconds(*seconds);
}

std::string DateTime::ToString() const {
    return fmt::format("{:02}/{:02}/{:04} {}", Month(), Day(), Year(), ClockText(microseconds));
}

std::string DateTime::ToIso() const {
    // Cut, not rounded: 999,600 microseconds give 999, where rounding would give 1000 and a fourth
    // digit.
    return fmt::format("{:04}-{:02}-{:02}T{}.{:03}Z", Year(), Month(), Day(), ClockText(microseconds),
                       microseconds % kSecond / 1000);
}

double DateTime::ToUnixSeconds() const { return *this - FromUnixSeconds(0); }

int64_t DateTime::Days() const { return microseconds / kDay; }
int DateTime::Year() const { return static_cast<int>(Calendar(Days()).year()); }
int DateTime::Month() const { return static_cast<unsigned>(Calendar(Days()).month()); }
int DateTime::Day() const { return static_cast<unsigned>(Calendar(Days()).day()); }
int DateTime::DayOfYear() const { return static_cast<int>(Days() - From(Year(), 1, 1).Days()) + 1; }
// Day 0, 01/01/0001, is a Monday in this calendar, so adding 1 puts Sunday at 0.
int DateTime::DayOfWeek() const { return static_cast<int>((Days() + 1) % 7); }

DateTime DateTime::Date() const { return DateTime(Days() * kDay); }
DateTime DateTime::WholeSeconds() const { return DateTime(microseconds / kSecond * kSecond); }

DateTime DateTime::AddSeconds(double seconds) const {
    if (std::isnan(seconds)) return *this;
    // Clamped while still a double, because llround has no defined result for a value too large
    // for its type. Twice the calendar's length still reaches either end from any moment, and the
    // sum below cannot overflow. NaN would pass through the clamp, hence the check above.
    const int64_t step = std::llround(std::clamp(seconds * kSecond, -2.0 * kLatest, 2.0 * kLatest));
    return DateTime(std::clamp<int64_t>(microseconds + step, 0, kLatest));
}

double DateTime::operator-(DateTime earlier) const {
    // Subtracted as whole numbers first: present-day counts are beyond 2^53, where a double no
    // longer holds every microsecond.
    return static_cast<double>(microseconds - earlier.microseconds) / kSecond;
}

}  // namespace tarnwick
