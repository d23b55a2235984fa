#pragma once

#include <cstdint>

#include "base/DateTime.h"
#include "engine/graphics/Geometry.h"

namespace tarnwick {

class AudioOutput;
class Renderer;

// Where the canvas lies in a window: 400 units wide, as tall as the window allows, with bars for the rest.
struct Display {
    static constexpr float kWidth = 400;
    static constexpr float kMinHeight = 640;
    static constexpr float kMaxHeight = 900;

    static Display Fit(Vec2 windowPixels);
    Vec2 ToUnits(Vec2 pixel) const { return (pixel - origin) * (1 / pixelsPerUnit); }

    Vec2 size;
    float pixelsPerUnit = 1;
    // In pixels.
    Vec2 origin;
    Insets safeInsets;
    int refreshRate = 60;
};

// Everything that the engine takes from the world outside it.
class Host {
public:
    virtual ~Host() = default;

    virtual DateTime UtcNow() const = 0;
    virtual uint64_t NextSeed() = 0;
    virtual Display GetDisplay() const = 0;
    virtual Renderer& GetRenderer() = 0;
    virtual AudioOutput& Audio() = 0;
    virtual void SetTextInput(bool /*wanted*/) {}
    virtual void KeepScreenAwake() {}
};

}  // namespace tarnwick
