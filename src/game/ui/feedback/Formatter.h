#pragma once

#include <string>

// The one place where quantities become text for the player.
namespace tarnwick::Formatter {

// Whole and shortened: "999", "1.23K", "2.5Qa" or, by the player's setting, "2.5E+15".
std::string FormatNumber(double num);

// Whole, with the device's group separators: "1,000".
std::string FormatNumberLong(double num);

// With the device's separators and two decimals: "1,012.50".
std::string FormatNumberLongWithDecimals(double num);

}  // namespace tarnwick::Formatter
