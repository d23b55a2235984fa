/*
 * Does the arithmetic behind layout and drawing: blends, rectangles and affine transforms.
 * Everything here returns a new value and keeps no state.
 */
#include "engine/graphics/Geometry.h"

#include <algorithm>
#include <cmath>

#include "base/Numbers.h"

namespace tarnwick {

float Vec2::Length() const { return std::hypot(x, y); }

Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * Clamp01(t); }

Vec2 MoveTowards(Vec2 from, Vec2 to, float distance) {
    const float remaining = (to - from).Length();
    // A distance of 0 to the goal returns here, before it could be a divisor.
    return remaining <= distance ? to : Lerp(from, to, distance / remaining);
}

Rect Rect::Between(Vec2 corner, Vec2 opposite) {
    return {std::min(corner.x, opposite.x), std::min(corner.y, opposite.y), std::abs(opposite.x - corner.x),
            std::abs(opposite.y - corner.y)};
}

Rect Rect::Inset(const Insets& insets) const {
    return {x + insets.left, y + insets.top, width - insets.Horizontal(), height - insets.Vertical()};
}

// Rectangles that lie apart give a negative size, which Empty() reports: spans 0 to 10 and 20 to
// 30 give a width of -10.
Rect Rect::Intersection(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float top = std::max(y, other.y);
    return {left, top, std::min(Right(), other.Right()) - left, std::min(Bottom(), other.Bottom()) - top};
}

// Adds up how far both sides reach along each axis. A 4 by 2 rectangle turned a quarter becomes 2
// by 4 around the same centre.
Rect Transform::Apply(const Rect& rect) const {
    const Vec2 center = Apply(rect.Center());
    const Vec2 reach{(std::abs(xAxis.x * rect.width) + std::abs(yAxis.x * rect.height)) / 2,
                     (std::abs(xAxis.y * rect.width) + std::abs(yAxis.y * rect.height)) / 2};
    return Rect::Between(center - reach, center + reach);
}

// The inner axes are directions, so they pass through without the origin; the inner origin is a
// point and gets the whole transform.
Transform Transform::operator*(const Transform& inner) const {
    return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
            Apply(inner.origin)};
}

}  // namespace tarnwick
