#pragma once

// Positions are in logical units on a canvas 400 wide. x runs to the right and y runs down.
namespace tarnwick {

struct Vec2 {
    float x = 0;
    float y = 0;

    Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    bool operator==(const Vec2&) const = default;
    float Length() const;
};

// The straight blend of two points; `t` is held within 0 to 1.
Vec2 Lerp(Vec2 from, Vec2 to, float t);

// Goes at most `distance` toward the goal and stops exactly on it.
Vec2 MoveTowards(Vec2 from, Vec2 to, float distance);

struct Insets {
    float top = 0;
    float right = 0;
    float bottom = 0;
    float left = 0;

    static Insets All(float inset) { return {inset, inset, inset, inset}; }
    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
    bool operator==(const Insets&) const = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect Between(Vec2 corner, Vec2 opposite);
    float Right() const { return x + width; }
    float Bottom() const { return y + height; }
    Vec2 Origin() const { return {x, y}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Empty() const { return width <= 0 || height <= 0; }
    bool Contains(Vec2 point) const { return point.x >= x && point.x < Right() && point.y >= y && point.y < Bottom(); }
    Rect Inset(const Insets& insets) const;
    Rect Intersection(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

// Takes a point p to origin + xAxis × p.x + yAxis × p.y.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    Vec2 Apply(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
    // The smallest upright rectangle around the transformed one.
    Rect Apply(const Rect& rect) const;
    // `inner` first, then this.
    Transform operator*(const Transform& inner) const;
    bool IsUpright() const { return xAxis.y == 0 && yAxis.x == 0; }
};

}  // namespace tarnwick
