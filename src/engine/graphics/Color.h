#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarnwick {

struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Hex(uint32_t rgb) {
        return {(rgb >> 16 & 0xFF) / 255.f, (rgb >> 8 & 0xFF) / 255.f, (rgb & 0xFF) / 255.f, 1};
    }
    // Reads "#rgb", "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);

    // "#RRGGBB", as a colour tag takes it.
    std::string ToHex() const;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Scales red, green and blue.
    constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }
    // Darkened, if need be, until light text reads easily on it.
    Color BehindText() const;

    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

// The colour of outlines.
inline constexpr Color kInk = Color::Hex(0x14111c);

// The straight blend of all four channels; `t` is held within 0 to 1.
Color Lerp(Color from, Color to, float t);

}  // namespace tarnwick
