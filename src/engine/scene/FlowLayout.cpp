/*
 * Measures and places an object's children as a stack, row, column or grid, and sets anchored
 * children apart from that flow. Width and Height say what the children ask for; Place and
 * PlaceAnchored then give each child its rectangle through Object::Place. Rows and columns first
 * work out a Shares value, which says how spare length is dealt out, and then walk the children
 * with it; grids do the same with a GridShape. Measured sizes are cached in the child itself, so
 * the walks can ask for them repeatedly.
 */
#include "engine/scene/FlowLayout.h"

#include <algorithm>

#include "base/Numbers.h"

namespace tarnwick {
namespace {

using Flow = Layout::Flow;
using Kind = Length::Kind;

// The lower bound wins when the two conflict: Limit(20, 10, 8) gives 10.
float Limit(float value, float least, float most) { return std::max(std::min(value, most), least); }

// Start and Stretch both give 0. A negative spare with Center makes the child stick out equally on
// both sides.
float Leading(Align align, float spare) { return align == Align::End ? spare : align == Align::Center ? spare / 2 : 0; }

// Three children with a gap of 8 need 16; none or one needs 0.
float Gaps(int count, float gap) { return static_cast<float>(std::max(count - 1, 0)) * gap; }

}  // namespace

template <class Visit>
void FlowLayout::ForEachInFlow(Visit visit) const {
    for (const auto& child : owner.children) {
        if (!child->IsCollapsed() && !child->layout.anchor) visit(*child);
    }
}

int FlowLayout::CountInFlow() const {
    int count = 0;
    ForEachInFlow([&](Object&) { ++count; });
    return count;
}

// --- One child. These sizes leave out its margin; `room` includes it. ---

float FlowLayout::NaturalWidth(Object& child) {
    const Layout& own = child.layout;
    if (own.width.kind == Kind::Units) return own.width.value;
    // A negative value marks a width not yet measured. The cached width is the one before the
    // limits, which are applied on each call.
    if (child.naturalWidth < 0) child.naturalWidth = child.ContentWidth() + own.padding.Horizontal();
    return Limit(child.naturalWidth, own.minSize.x, own.maxSize.x);
}

float FlowLayout::NaturalHeight(Object& child, float width) {
    const Layout& own = child.layout;
    if (own.height.kind == Kind::Units) return own.height.value;
    // Height depends on width, as with wrapped text, so the cache holds for one width only and a
    // different one measures again.
    if (child.measuredForWidth != width) {
        child.measuredHeight = child.ContentHeight(width - own.padding.Horizontal()) + own.padding.Vertical();
        child.measuredForWidth = width;
    }
    return Limit(child.measuredHeight, own.minSize.y, own.maxSize.y);
}

float FlowLayout::WidthIn(Object& child, float room, bool stretch) {
    const Layout& own = child.layout;
    // The margin comes off before the share is taken: in a room of 200 with margins of 20 in all,
    // a share of 0.5 is 90.
    room -= own.margin.Horizontal();
    if (own.width.kind == Kind::Units) return own.width.value;
    if (own.width.kind == Kind::Share) room *= own.width.value;
    const bool fills = stretch || own.width.kind == Kind::Share;
    // A child that does not fill keeps to its natural width but yields to a smaller room. Its
    // minimum is applied last and may still push it beyond the room.
    return Limit(fills ? room : std::min(NaturalWidth(child), room), own.minSize.x, own.maxSize.x);
}

float FlowLayout::HeightIn(Object& child, float width, float room, bool stretch) {
    const Layout& own = child.layout;
    room -= own.margin.Vertical();
    if (own.height.kind == Kind::Units) return own.height.value;
    if (own.height.kind == Kind::Share) room *= own.height.value;
    const bool fills = stretch || own.height.kind == Kind::Share;
    return Limit(fills ? room : std::min(NaturalHeight(child, width), room), own.minSize.y, own.maxSize.y);
}

void FlowLayout::PlaceIn(Object& child, const Rect& cell, Align horizontal, Align vertical) {
    const Rect room = cell.Inset(child.layout.margin);
    // Gets the whole cell, not the inset room, because WidthIn and HeightIn take off the margin
    // themselves.
    const float width = WidthIn(child, cell.width, horizontal == Align::Stretch);
    const float height = HeightIn(child, width, cell.height, vertical == Align::Stretch);
    child.Place({room.x + Leading(horizontal, room.width - width), room.y + Leading(vertical, room.height - height),
                 width, height});
}

float FlowLayout::WidthAcross(Object& child, float room) const {
    return WidthIn(child, room, AlignOf(child) == Align::Stretch);
}

// --- All the children ---

float FlowLayout::Width() const {
    float sum = 0;
    float widest = 0;
    ForEachInFlow([&](Object& child) {
        // A Share width counts as its content here, since the room that it is a share of is not
        // yet known.
        const float width = NaturalWidth(child) + child.layout.margin.Horizontal();
        sum += width;
        widest = std::max(widest, width);
    });
    if (layout.flow == Flow::Row) return sum + Gaps(CountInFlow(), layout.gap);
    if (layout.flow != Flow::Grid) return widest;
    // Without a set number of columns, a grid asks for enough width to hold all its children on
    // one line.
    const int columns = layout.columns > 0 ? layout.columns : CountInFlow();
    return static_cast<float>(columns) * (layout.cell.x > 0 ? layout.cell.x : widest) + Gaps(columns, layout.gap);
}

float FlowLayout::Height(float width) const {
    if (layout.flow == Flow::Grid) {
        const GridShape grid = ShapeGrid(width);
        // Rounds up: 7 children in 3 columns take 3 lines, and no children take none. ShapeGrid
        // keeps the columns at 1 or more, so the division holds.
        const int lines = (grid.count + grid.columns - 1) / grid.columns;
        return static_cast<float>(lines) * grid.cellHeight + Gaps(lines, layout.gap);
    }
    const Shares shares = layout.flow == Flow::Row ? ShareRow(width) : Shares();
    float sum = 0;
    float tallest = 0;
    ForEachInFlow([&](Object& child) {
        // Must match the widths that PlaceRow and PlaceColumn will use, or the height asked for
        // would belong to other line breaks than those drawn.
        const float childWidth =
            layout.flow == Flow::Row ? WidthInRow(child, width, shares) : WidthAcross(child, width);
        const float height = NaturalHeight(child, childWidth) + child.layout.margin.Vertical();
        sum += height;
        tallest = std::max(tallest, height);
    });
    return layout.flow == Flow::Column ? sum + Gaps(CountInFlow(), layout.gap) : tallest;
}

void FlowLayout::Place(const Rect& area) const {
    switch (layout.flow) {
        case Flow::Stack:
            return ForEachInFlow([&](Object& child) { PlaceIn(child, area, AlignOf(child), AlignOf(child)); });
        case Flow::Row: return PlaceRow(area);
        case Flow::Column: return PlaceColumn(area);
        case Flow::Grid: return PlaceGrid(area);
    }
}

void FlowLayout::PlaceAnchored() const {
    for (const auto& child : owner.children) {
        const Layout& own = child->layout;
        if (child->IsCollapsed() || !own.anchor) continue;
        // What is raised floats free of its parent, so it may be larger.
        const auto roomFor = [&](const Length& length, float size) {
            return child->raised && length.kind == Kind::Auto ? 1e9f : size;
        };
        const float width = WidthIn(*child, roomFor(own.width, owner.bounds.width), false);
        const float height = HeightIn(*child, width, roomFor(own.height, owner.bounds.height), false);
        const Rect room = owner.LocalRect().Inset(own.margin);
        // The anchor is the fraction of the free space that lies before the child: with a room of
        // 100 and a width of 40, 0.5 puts it at 30 and 1 at 60.
        child->Place({room.x + (room.width - width) * own.anchor->x, room.y + (room.height - height) * own.anchor->y,
                      width, height});
    }
}

// --- Rows and columns ---

FlowLayout::Shares FlowLayout::Justify(Shares shares, float spare, int count) const {
    spare = std::max(spare, 0.f);
    shares.step = layout.gap;
    if (layout.justify == Layout::Justify::Center) shares.start = spare / 2;
    if (layout.justify == Layout::Justify::End) shares.start = spare;
    // A spare of 60 among 4 children widens each of the 3 gaps by 20. A lone child has no gap to
    // widen and stays at the start.
    if (layout.justify == Layout::Justify::Between && count > 1) shares.step += spare / static_cast<float>(count - 1);
    return shares;
}

FlowLayout::Shares FlowLayout::ShareRow(float width) const {
    const int count = CountInFlow();
    float spare = width - Gaps(count, layout.gap);
    float growth = 0;
    float squeezable = 0;
    ForEachInFlow([&](Object& child) {
        // Asked with default Shares, so nothing is squeezed yet. A growing child's answer is not
        // used, as its width comes out of the spare.
        const float asked = WidthInRow(child, width, {});
        spare -= child.layout.margin.Horizontal() + (child.layout.grow > 0 ? 0 : asked);
        growth += child.layout.grow;
        if (child.layout.grow == 0 && child.layout.width.kind == Kind::Auto) squeezable += asked;
    });

    Shares shares;
    // Only Auto children that do not grow give way. If two of them ask for 150 each and the row is
    // 60 short, the squeeze is 1 - 60 / 300 = 0.8 and each gets 120.
    if (spare < 0 && squeezable > 0) shares.squeeze = Clamp01(1 + spare / squeezable);
    // A spare of 90 with grow values of 1 and 2 makes 30 per unit, so 30 and 60. What a child's
    // limits then add or cut is not dealt out again.
    if (spare > 0 && growth > 0) shares.perGrow = spare / growth;
    // Growing children use up the spare, which leaves nothing for justification to move.
    return Justify(shares, growth > 0 ? 0 : spare, count);
}

float FlowLayout::WidthInRow(Object& child, float width, const Shares& shares) {
    const Layout& own = child.layout;
    if (own.grow > 0) return Limit(own.grow * shares.perGrow, own.minSize.x, own.maxSize.x);
    if (own.width.kind != Kind::Auto) return WidthIn(child, width, false);
    // The minimum holds even under a squeeze, so a row of such children can still run past its
    // area.
    return std::max(NaturalWidth(child) * shares.squeeze, own.minSize.x);
}

void FlowLayout::PlaceRow(const Rect& area) const {
    const Shares shares = ShareRow(area.width);
    float x = area.x + shares.start;
    ForEachInFlow([&](Object& child) {
        const Insets& margin = child.layout.margin;
        const float width = WidthInRow(child, area.width, shares);
        const float height = HeightIn(child, width, area.height, AlignOf(child) == Align::Stretch);
        const float y = area.y + margin.top + Leading(AlignOf(child), area.height - margin.Vertical() - height);
        child.Place({x + margin.left, y, width, height});
        x += width + margin.Horizontal() + shares.step;
    });
}

void FlowLayout::PlaceColumn(const Rect& area) const {
    const auto ownHeight = [&](Object& child, float width) {
        const bool share = child.layout.height.kind == Kind::Share;
        // A share needs the area's height, which NaturalHeight does not know. Other children keep
        // their natural height: a column has no squeeze, so it overflows when they ask for too
        // much.
        return share ? HeightIn(child, width, area.height, false) : NaturalHeight(child, width);
    };

    // Children that grow share what the others leave, whatever they would ask for themselves.
    const int count = CountInFlow();
    float spare = area.height - Gaps(count, layout.gap);
    float growth = 0;
    ForEachInFlow([&](Object& child) {
        spare -= child.layout.margin.Vertical();
        if (child.layout.grow == 0) spare -= ownHeight(child, WidthAcross(child, area.width));
        growth += child.layout.grow;
    });
    // The braces set perGrow, the first field of Shares. With no growing child it is 0, which also
    // avoids a division by zero.
    const Shares shares = Justify({growth > 0 ? std::max(spare, 0.f) / growth : 0}, growth > 0 ? 0 : spare, count);

    float y = area.y + shares.start;
    ForEachInFlow([&](Object& child) {
        const Layout& own = child.layout;
        const float width = WidthAcross(child, area.width);
        const float height =
            own.grow > 0 ? Limit(own.grow * shares.perGrow, own.minSize.y, own.maxSize.y) : ownHeight(child, width);
        const float x =
            area.x + own.margin.left + Leading(AlignOf(child), area.width - own.margin.Horizontal() - width);
        child.Place({x, y + own.margin.top, width, height});
        y += height + own.margin.Vertical() + shares.step;
    });
}

// --- Grids ---

FlowLayout::GridShape FlowLayout::ShapeGrid(float width) const {
    constexpr float kRoundingSlack = 0.01f;
    // Each column takes a cell and a gap, except that the last needs no gap, hence the gap added
    // to the width. Cells of 90 with gaps of 10 in a width of 290 give 300.01 / 100, so the slack
    // keeps the third column when rounding falls a hair short.
    const int fitting =
        SaturateToInt((width + layout.gap + kRoundingSlack) / std::max(layout.cell.x + layout.gap, 1.f));
    GridShape grid{.columns = layout.columns > 0 ? layout.columns : std::max(fitting, 1), .count = CountInFlow()};
    // Cells are widened or narrowed to fill the line exactly; the cell width from the layout only
    // decides how many fit.
    grid.cellWidth = (width - Gaps(grid.columns, layout.gap)) / static_cast<float>(grid.columns);
    grid.cellHeight = layout.cell.y;
    if (layout.cell.y > 0) return grid;
    // Without a set cell height, the tallest child decides it for every line.
    ForEachInFlow([&](Object& child) {
        const float height = NaturalHeight(child, WidthAcross(child, grid.cellWidth)) + child.layout.margin.Vertical();
        grid.cellHeight = std::max(grid.cellHeight, height);
    });
    return grid;
}

void FlowLayout::PlaceGrid(const Rect& area) const {
    const GridShape grid = ShapeGrid(area.width);
    const Vec2 pitch{grid.cellWidth + layout.gap, grid.cellHeight + layout.gap};
    int index = 0;
    ForEachInFlow([&](Object& child) {
        const int line = index / grid.columns;
        // Advances the index, so it has to come after the line has been worked out.
        const int column = index++ % grid.columns;
        const int inLine = std::min(grid.columns, grid.count - line * grid.columns);
        // Justifies a short last line: with 7 children in 3 columns, the seventh has two pitches
        // spare, and Center moves it in by one. Only the start is used, so Between leaves such a
        // line at the left.
        const float start = Justify({}, static_cast<float>(grid.columns - inLine) * pitch.x, inLine).start;
        const Rect cell{area.x + start + static_cast<float>(column) * pitch.x,
                        area.y + static_cast<float>(line) * pitch.y, grid.cellWidth, grid.cellHeight};
        // A fixed width cannot stretch and would sit at the cell's left edge, so it is centred.
        // The same alignment goes for its height, which then no longer stretches either.
        const Align align =
            AlignOf(child) == Align::Stretch && child.layout.width.kind == Kind::Units ? Align::Center : AlignOf(child);
        PlaceIn(child, cell, align, align);
    });
}

}  // namespace tarnwick
