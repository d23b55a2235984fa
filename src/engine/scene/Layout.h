#pragma once

#include <optional>

#include "engine/graphics/Geometry.h"

namespace tarnwick {

class Attributes;

enum class Align { Start, Center, End, Stretch };

// A width or a height.
struct Length {
    enum class Kind { Auto, Units, Share };

    static Length Units(float units) { return {Kind::Units, units}; }
    // Of the room in the parent: 1 is all of it.
    static Length Share(float share) { return {Kind::Share, share}; }
    bool operator==(const Length&) const = default;

    Kind kind = Kind::Auto;
    float value = 0;
};

// How an object is sized and placed by its parent, and how it places its own children.
struct Layout {
    enum class Flow { Stack, Row, Column, Grid };
    enum class Justify { Start, Center, End, Between };

    void Read(Attributes& attributes);
    bool operator==(const Layout&) const = default;

    Length width;
    Length height;
    Vec2 minSize;
    Vec2 maxSize{1e9f, 1e9f};
    Insets margin;
    // Its share of the room that a row or a column has left.
    float grow = 0;
    // In place of the parent's `align`.
    std::optional<Align> alignSelf;
    // Takes the object out of the flow and pins it to that point of its parent: (0, 0) is the top left, (1, 1) the
    // bottom right.
    std::optional<Vec2> anchor;

    Flow flow = Flow::Stack;
    Insets padding;
    float gap = 0;
    // Across a row or a column.
    Align align = Align::Stretch;
    // Along a row or a column, or along each line of a grid.
    Justify justify = Justify::Start;
    // The least size of a grid's cells, which widen to fill each line. A height of 0 fits the tallest child.
    Vec2 cell;
    // Fixes the number of a grid's columns.
    int columns = 0;
};

}  // namespace tarnwick
