#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarnwick {

// A moment in UTC between the years 1 and 9999. The default is the minimum date, 01/01/0001 00:00:00.
class DateTime {
public:
    static constexpr double kSecondsPerMinute = 60;
    static constexpr double kSecondsPerHour = 3600;
    static constexpr double kSecondsPerDay = 86400;

    DateTime() = default;
    static DateTime Min() { return {}; }
    static DateTime From(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime FromUnixSeconds(double seconds);
    // The machine's real clock. The game takes its time from its host instead.
    static DateTime SystemNow();

    // Reads "MM/dd/yyyy HH:mm:ss", and looser forms of it ("3/7/2024 6:05:09 PM", "2024-03-07T18:05:09.250Z").
    static std::optional<DateTime> Parse(std::string_view text);
    // "MM/dd/yyyy HH:mm:ss", the form of every stored date.
    std::string ToString() const;
    // "yyyy-MM-ddTHH:mm:ss.fffZ", the form on the wire.
    std::string ToIso() const;
    double ToUnixSeconds() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    // Sunday is 0.
    int DayOfWeek() const;

    // Midnight at the start of this day.
    DateTime Date() const;
    // Midnight at the start of this week's Sunday.
    DateTime StartOfWeek() const { return Date().AddDays(-DayOfWeek()); }
    DateTime WholeSeconds() const;

    // These stop at the ends of the calendar.
    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(double days) const { return AddSeconds(days * kSecondsPerDay); }

    // The difference in seconds.
    double operator-(DateTime earlier) const;
    auto operator<=>(const DateTime&) const = default;

private:
    explicit DateTime(int64_t microseconds) : microseconds(microseconds) {}
    int64_t Days() const;

    int64_t microseconds = 0;
};

}  // namespace tarnwick
