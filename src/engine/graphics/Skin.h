#pragma once

#include "engine/graphics/Color.h"

namespace tarnwick {

// The rounded card behind an object.
struct Skin {
    enum class Corners { All, Top, Bottom };

    Color color = Color::Clear();
    float radius = 0;
    Corners corners = Corners::All;
    // How much lighter the top is, and how much darker the bottom.
    float gradient = 0;
    // The opacity of a thin light line just inside the edge.
    float rim = 0;
    // The height of a dark edge underneath.
    float lip = 0;
    Color border = Color::Clear();
    float borderWidth = 2;
};

}  // namespace tarnwick
