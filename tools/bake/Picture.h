#pragma once

#include <string>
#include <vector>

namespace tarnwick::bake {

// Sprites that stand in for an icon are all this large.
constexpr int kIconPixels = 144;
constexpr double kIconDensity = 3;

constexpr const char* kInk = "#14111c";

enum class Finish {
    Plain,
    InkHoles,  // Small enclosed gaps are backed with ink.
    Fit,       // The content is enlarged and centred to fill the canvas.
};

// A complete SVG document and the canvas, in pixels, that it is drawn on.
struct Picture {
    std::string svg;
    int width = 0;
    int height = 0;
    Finish finish = Finish::Plain;
};

// A place in the index: one frame of one sprite path.
struct Slot {
    std::string path;
    int frame = 0;
};

// A picture and all the places that show it.
struct Sprite {
    Picture picture;
    double density = 1;
    std::vector<Slot> slots;
};

}  // namespace tarnwick::bake
