#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarnwick {

// The nearest whole number; a half goes to the even neighbour.
double RoundToEven(double value);

// Cuts the fraction off and stops at the limits of int. Not-a-number gives 0.
int SaturateToInt(double value);

inline int RoundToInt(double value) { return SaturateToInt(RoundToEven(value)); }
inline int SaturatingAdd(int a, int b) { return SaturateToInt(static_cast<double>(a) + b); }
inline int SaturatingMultiply(int a, int b) { return SaturateToInt(static_cast<double>(a) * b); }

inline float Clamp01(float value) { return value > 0 ? (value < 1 ? value : 1) : 0; }

// The straight blend of two values; `t` is held within 0 to 1.
inline float Lerp(float from, float to, float t) { return from + (to - from) * Clamp01(t); }

// Rises from 0 to 1 over one unit of `time` and falls back over the next.
float PingPong(double time);

// The shortest text that reads back as the same number: "12", "0.1", "1E+21".
std::string NumberText(double value);
std::string NumberText(float value);
std::string NumberText(int value);

// The whole text, blanks around it aside, must be one finite number.
std::optional<double> ParseDouble(std::string_view text);
std::optional<int> ParseInt(std::string_view text);
// A whole number of things: nothing when it is below zero, which only damage makes it.
std::optional<int> ParseCount(std::string_view text);

}  // namespace tarnwick
