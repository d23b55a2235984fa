#pragma once

#include <optional>

#include "drive/Driver.h"

namespace tarnwick::bench {

// In milliseconds.
struct FrameCost {
    double mean = 0;
    double slowest = 0;
};

// Measures the whole game on the late-game save.
class GameBench {
public:
    GameBench();

    // Of a real driver process, in milliseconds.
    double MeasureStart();
    FrameCost MeasureFrames();
    int MeasureDrawCalls();
    double MeasureCatchUp();
    // Of the slowest kind of cache.
    double MeasureHoard();
    // In megabytes.
    double MeasureGrowth();

private:
    void Open(int framesPerSecond);
    void StartFight();
    void Fight(double seconds);

    const std::string save;
    std::optional<Driver> phone;
};

}  // namespace tarnwick::bench
