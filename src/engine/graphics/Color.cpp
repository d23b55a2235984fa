/*
 * Turns hex text into colours and back, and blends or darkens them. Channels are floats and become
 * bytes only on the way to text.
 */
#include "engine/graphics/Color.h"

#include <fmt/core.h>

#include <charconv>

#include "base/Numbers.h"

namespace tarnwick {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    std::string digits(text.substr(1));
    // A short form doubles its digits: "#f80" becomes "ff8800", then "ff8800ff" with full opacity.
    if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    if (digits.size() == 6) digits += "ff";

    uint32_t rgba = 0;
    const char* end = digits.data() + digits.size();
    // Parsing stops at the first character that is no hex digit, so stopping short of the end
    // means bad text.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) return std::nullopt;
    return Hex(rgba >> 8).WithAlpha(static_cast<float>(rgba & 0xFF) / 255);
}

std::string Color::ToHex() const {
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b));
}

Color Color::BehindText() const {
    constexpr float kBrightest = 0.36f;
    const float brightness = 0.299f * r + 0.587f * g + 0.114f * b;
    // White has brightness 1 and is scaled to 0.36 a channel. Black never reaches the division,
    // which would be by zero.
    return brightness > kBrightest ? Shaded(kBrightest / brightness) : *this;
}

Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

}  // namespace tarnwick
