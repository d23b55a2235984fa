#pragma once

#include <string>

#include "engine/graphics/Geometry.h"

namespace tarnwick {

enum class Key { Back, Backspace, Delete, Left, Right, Home, End, Enter };

// Something that the player did, as a host reports it. Positions are in units.
struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, Wheel, KeyDown, Text };

    Kind kind;
    Vec2 position;
    // How far a wheel asks to scroll, downward.
    float distance = 0;
    Key key = Key::Back;
    // Typed or pasted, as UTF-8.
    std::string text;
};

}  // namespace tarnwick
