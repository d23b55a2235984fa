#pragma once

#include <limits>
#include <span>

#include "engine/graphics/Geometry.h"

namespace tarnwick {

// A caption in the air: where its middle stands now, and how much room it takes.
struct Airborne {
    Vec2 position;
    Vec2 extent;
};

// Where the middle of a caption may begin to rise: as far as it may go to each side of its holder's middle, and
// between which heights.
struct Room {
    float reach = std::numeric_limits<float>::max();
    float highest = std::numeric_limits<float>::lowest();
    float lowest = std::numeric_limits<float>::max();
};

// Where, beside `start`, a caption of that extent may begin to rise so that it keeps clear of those already rising.
// They all rise alike, so one that starts clear stays clear. The places are tried nearest first, a fan measured in
// `step` (across, about half a caption; down, a caption and a little more), each within `room`; when none is clear,
// the least crowded is taken.
Vec2 KeepApart(Vec2 start, Vec2 extent, Vec2 step, const Room& room, std::span<const Airborne> inAir);

}  // namespace tarnwick
