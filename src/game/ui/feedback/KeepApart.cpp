#include "game/ui/feedback/KeepApart.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

namespace tarnwick {
namespace {

// In steps: below first, then beside, then above, then further out.
constexpr Vec2 kFan[] = {{0, 1},    {-1, 0.5f}, {1, 0.5f}, {0, -1}, {-1, -0.5f}, {1, -0.5f}, {0, 2},    {-1, 1.5f},
                         {1, 1.5f}, {-2, 0},    {2, 0},    {-2, 1}, {2, 1},      {-1, 2.5f}, {1, 2.5f}, {0, 3}};

// How far a caption at `place` keeps clear of the others; below zero where it overlaps one.
float Clearance(Vec2 place, Vec2 extent, std::span<const Airborne> inAir) {
    float clearance = std::numeric_limits<float>::max();
    for (const Airborne& other : inAir) {
        const Vec2 distance = place - other.position;
        const Vec2 room = (extent + other.extent) * 0.5f;
        clearance = std::min(clearance, std::max(std::abs(distance.x) - room.x, std::abs(distance.y) - room.y));
    }
    return clearance;
}

}  // namespace

Vec2 KeepApart(Vec2 start, Vec2 extent, Vec2 step, const Room& room, std::span<const Airborne> inAir) {
    Vec2 from = start;
    float best = Clearance(from, extent, inAir);
    for (const Vec2 unit : kFan) {
        if (best >= 0) break;
        const Vec2 place = start + Vec2{unit.x * step.x, unit.y * step.y};
        if (std::abs(place.x) > room.reach || place.y < room.highest || place.y > room.lowest) continue;
        const float clearance = Clearance(place, extent, inAir);
        if (clearance > best) std::tie(from, best) = std::tuple(place, clearance);
    }
    return from;
}

}  // namespace tarnwick
