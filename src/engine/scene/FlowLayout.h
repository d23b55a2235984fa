#pragma once

#include "engine/scene/Object.h"

namespace tarnwick {

// Measures and places the children of one object. Widths are settled first; heights follow from them.
class FlowLayout {
public:
    explicit FlowLayout(Object& owner) : owner(owner), layout(owner.layout) {}

    // What the children in the flow ask for.
    float Width() const;
    float Height(float width) const;
    void Place(const Rect& area) const;
    void PlaceAnchored() const;

private:
    // How a row's or a column's length is dealt out.
    struct Shares {
        float perGrow = 0;
        // Below 1 when a row's children must give up some of the width that they ask for.
        float squeeze = 1;
        float start = 0;
        float step = 0;
    };

    struct GridShape {
        int columns;
        float cellWidth;
        float cellHeight;
        int count;
    };

    template <class Visit>
    void ForEachInFlow(Visit visit) const;
    int CountInFlow() const;

    static float NaturalWidth(Object& child);
    static float NaturalHeight(Object& child, float width);
    static float WidthIn(Object& child, float room, bool stretch);
    static float HeightIn(Object& child, float width, float room, bool stretch);
    static void PlaceIn(Object& child, const Rect& cell, Align horizontal, Align vertical);
    Align AlignOf(const Object& child) const { return child.layout.alignSelf.value_or(layout.align); }
    float WidthAcross(Object& child, float room) const;

    Shares Justify(Shares shares, float spare, int count) const;
    Shares ShareRow(float width) const;
    static float WidthInRow(Object& child, float width, const Shares& shares);
    void PlaceRow(const Rect& area) const;
    void PlaceColumn(const Rect& area) const;
    GridShape ShapeGrid(float width) const;
    void PlaceGrid(const Rect& area) const;

    Object& owner;
    const Layout& layout;
};

}  // namespace tarnwick
