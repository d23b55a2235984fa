#pragma once

#include <string>

// Lengths of time as text. Fractions of a second are cut off, and a negative length reads as zero.
namespace tarnwick::Durations {

// "01:02:03", or from one day up "2.01:02:03".
std::string Clock(double seconds);

// Whole hours and two-digit minutes: "5h 07m".
std::string HoursAndMinutes(double seconds);

// "6d 23h 5m"
std::string DaysHoursAndMinutes(double seconds);

}  // namespace tarnwick::Durations
