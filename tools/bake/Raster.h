#pragma once

#include <string>

#include "bake/Picture.h"

namespace tarnwick::bake {

// A rectangle of pixels.
struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The part of a canvas that shows anything, and a PNG of it. Both are empty for a blank picture.
struct Raster {
    Box trim;
    std::string png;
};

Raster Rasterize(const Picture& picture);

}  // namespace tarnwick::bake
