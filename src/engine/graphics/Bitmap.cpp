/*
 * Loads and saves pictures through SDL_image and reworks them in memory for the atlas. Loading
 * converts any surface to one pixel layout, straight RGBA bytes, which the other methods rely on.
 * Shrunk, Outline and Padded each leave the source alone and return a new bitmap, so they can be
 * chained.
 */
#include "engine/graphics/Bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "base/Numbers.h"
#include "engine/graphics/Surface.h"

namespace tarnwick {

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

Bitmap ToBitmap(SDL_Surface& surface) {
    // RGBA32 names the order of bytes in memory, so it matches the fields of Pixel on either
    // endianness.
    const Surface converted(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!converted) throw std::runtime_error(SDL_GetError());
    Bitmap bitmap(converted->w, converted->h);
    for (int y = 0; y < bitmap.height; ++y) {
        // Rows lie `pitch` bytes apart, which can be more than the pixels take up, so each row is
        // copied by itself.
        const auto* row = static_cast<const char*>(converted->pixels) + y * converted->pitch;
        std::copy_n(reinterpret_cast<const Pixel*>(row), bitmap.width, &bitmap.At(0, y));
    }
    return bitmap;
}

Bitmap Bitmap::Load(const std::string& file) {
    const Surface surface(IMG_Load(file.c_str()));
    if (!surface) throw std::runtime_error("Cannot read " + file + ": " + IMG_GetError());
    return ToBitmap(*surface);
}

void Bitmap::Save(const std::string& file) const {
    // The surface borrows `pixels` without owning them, and saving only reads them, so the
    // const_cast changes nothing.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32,
                                                             width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error("Cannot write " + file + ": " + IMG_GetError());
    }
}

Bitmap Bitmap::Shrunk(int newWidth, int newHeight) const {
    if (newWidth == width && newHeight == height) return *this;
    const float stepX = static_cast<float>(width) / newWidth;
    const float stepY = static_cast<float>(height) / newHeight;
    // The length that a source pixel shares with the span of a target pixel. From 5 pixels to 2
    // the step is 2.5, so target 0 takes 1, 1 and 0.5 of the first three.
    const auto overlap = [](int pixel, float from, float to) {
        return std::min<float>(pixel + 1, to) - std::max<float>(pixel, from);
    };

    Bitmap result(newWidth, newHeight);
    for (int y = 0; y < newHeight; ++y) {
        for (int x = 0; x < newWidth; ++x) {
            const float left = x * stepX, top = y * stepY, right = left + stepX, bottom = top + stepY;
            float red = 0, green = 0, blue = 0, alpha = 0;
            for (int row = static_cast<int>(top); row < bottom && row < height; ++row) {
                for (int column = static_cast<int>(left); column < right && column < width; ++column) {
                    const Pixel& source = At(column, row);
                    // Weighted by alpha too, so that the hidden colour of transparent pixels does
                    // not seep into the edges. One opaque pixel among four keeps its full colour
                    // and gets alpha 255 / 4, rounded to 64.
                    const float weight = source.a * overlap(column, left, right) * overlap(row, top, bottom);
                    red += source.r * weight;
                    green += source.g * weight;
                    blue += source.b * weight;
                    alpha += weight;
                }
            }
            // Leaves the clear white fill, and avoids a division by zero.
            if (alpha <= 0) continue;
            result.At(x, y) = {ToByte(red / alpha), ToByte(green / alpha), ToByte(blue / alpha),
                               ToByte(alpha / (stepX * stepY))};
        }
    }
    return result;
}

int Bitmap::Margin(float radius) { return static_cast<int>(std::ceil(radius)); }

Bitmap Bitmap::Outline(float radius) const {
    const int margin = Margin(radius);
    const int span = 2 * margin + 1;
    std::vector<float> reach(span * span);
    for (int i = 0; i < span * span; ++i) {
        // How strongly a pixel covers its neighbours, fading over the last pixel. With a radius of
        // 1.5, neighbours at distance 1 get 1, and those at distance 2 get 0.5.
        reach[i] = Clamp01(radius + 1 - static_cast<float>(std::hypot(i % span - margin, i / span - margin)));
    }

    Bitmap result(width + 2 * margin, height + 2 * margin);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float alpha = At(x, y).a;
            for (int i = 0; alpha > 0 && i < span * span; ++i) {
                // The result is shifted by the margin, which cancels the one in the offset. The
                // maximum, not the sum, keeps overlapping stamps from building up a soft edge.
                uint8_t& covered = result.At(x + i % span, y + i / span).a;
                covered = std::max(covered, ToByte(alpha * reach[i]));
            }
        }
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Waits until all stamps are down, or a neighbour's stamp would fill the hole again.
            // Partly covered pixels keep their outline, which leaves no gap at the edge.
            if (At(x, y).a == 255) result.At(x + margin, y + margin).a = 0;
        }
    }
    return result;
}

Bitmap Bitmap::Padded() const {
    // Needs at least one pixel, since std::clamp requires ordered bounds; Atlas::Add turns empty
    // bitmaps away first.
    const auto nearest = [&](int x, int y) { return At(std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1)); };
    Bitmap result(width + 2, height + 2);
    for (int y = -1; y <= height; ++y) {
        for (int x = -1; x <= width; ++x) {
            Pixel pixel = nearest(x, y);
            for (int i = 0; pixel.a == 0 && i < 9; ++i) {
                const Pixel beside = nearest(x + i % 3 - 1, y + i / 3 - 1);
                // Alpha stays 0, so the loop goes through all nine places and the last visible
                // neighbour gives the colour.
                if (beside.a > 0) pixel = {beside.r, beside.g, beside.b, 0};
            }
            result.At(x + 1, y + 1) = pixel;
        }
    }
    return result;
}

}  // namespace tarnwick
