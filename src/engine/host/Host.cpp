/*
 * Fits the canvas into a window at one scale for both axes.
 */
#include "engine/host/Host.h"

#include <algorithm>
#include <cmath>

namespace tarnwick {

Display Display::Fit(Vec2 windowPixels) {
    const Vec2 pixels{std::max(windowPixels.x, 1.f), std::max(windowPixels.y, 1.f)};
    Display display;
    // At 1000 by 800 pixels the height decides: scale 1.25, size 400 by 640, origin 250, 0.
    display.pixelsPerUnit = std::min(pixels.x / kWidth, pixels.y / kMinHeight);
    display.size = {kWidth, std::clamp(pixels.y / display.pixelsPerUnit, kMinHeight, kMaxHeight)};
    const Vec2 bars = pixels - display.size * display.pixelsPerUnit;
    display.origin = {std::round(bars.x / 2), std::round(bars.y / 2)};
    return display;
}

}  // namespace tarnwick
