#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tarnwick {

// With straight alpha.
struct Pixel {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;
};

inline constexpr Pixel kClearWhite{255, 255, 255, 0};

// Rounds a channel of 0 to 255, and holds it within them.
inline uint8_t ToByte(float channel) {
    return channel > 0 ? (channel < 255 ? static_cast<uint8_t>(channel + 0.5f) : 255) : 0;
}

// Pixels in memory, row by row.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = kClearWhite);

    // Both throw std::runtime_error.
    static Bitmap Load(const std::string& file);
    void Save(const std::string& file) const;

    Pixel& At(int x, int y) { return pixels[y * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[y * width + x]; }

    // Averages it down to a size that is no larger.
    Bitmap Shrunk(int newWidth, int newHeight) const;
    // Its shape in white, grown by `radius` pixels, in a bitmap that is `Margin(radius)` larger on each side, less what
    // the shape wholly covers: drawn under the shape, it shows only round it, so that the two fade as one.
    Bitmap Outline(float radius) const;
    static int Margin(float radius);
    // With its edge pixels repeated once all round, and colour spread into the transparent pixels beside the shape,
    // so that smooth sampling picks up neither a neighbour in the atlas nor a dark fringe.
    Bitmap Padded() const;

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

}  // namespace tarnwick
