#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/Geometry.h"

namespace tarnwick {

// One line of the baked art's index.
struct SpriteData {
    int frame = 0;
    // Empty for a frame that shows nothing.
    std::string file;
    // In pixels: the whole picture, and the part of it that the file holds.
    Vec2 canvas;
    Rect trim;
    float pixelsPerUnit = 1;
};

// A cheap handle to a baked picture, or to none. Its pixels are read when it is first drawn.
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(const SpriteData& data) : data(&data) {}

    // The picture at that resource path, or the first frame of the sheet there; none when there is neither.
    static Sprite Find(std::string_view path);

    explicit operator bool() const { return data != nullptr; }
    bool operator==(const Sprite&) const = default;

    // Its number in its sheet, which is also its name there.
    int Frame() const { return data ? data->frame : 0; }
    // Its natural size in units.
    Vec2 Size() const { return data ? data->canvas * (1 / data->pixelsPerUnit) : Vec2(); }
    const SpriteData& Data() const { return *data; }

private:
    const SpriteData* data = nullptr;
};

// A cheap handle to all the frames at one resource path.
class SpriteSheet {
public:
    // Without frames when there is no such sheet.
    static SpriteSheet Find(std::string_view path);

    int Count() const { return frames ? static_cast<int>(frames->size()) : 0; }
    // None for a number outside the sheet.
    Sprite operator[](int frame) const { return frame >= 0 && frame < Count() ? Sprite((*frames)[frame]) : Sprite(); }
    bool operator==(const SpriteSheet&) const = default;

private:
    const std::vector<SpriteData>* frames = nullptr;
};

}  // namespace tarnwick
