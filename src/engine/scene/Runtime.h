#pragma once

#include "base/DateTime.h"
#include "engine/graphics/Geometry.h"

// What components may ask of the running engine.
namespace tarnwick {

class Control;
class Object;

namespace Time {

inline constexpr double kFixedStep = 0.02;

// Game time, in seconds: it advances by each frame's length times the time scale.
double Now();
// The game time that this frame takes.
double Delta();
// These two ignore the time scale.
double RealNow();
double RealDelta();
double Scale();
void SetScale(double scale);
// The device's own clock, which the player can move.
DateTime DeviceUtcNow();

}  // namespace Time

namespace Application {

// Both take effect at the end of the frame.
void Quit();
void ReloadScene();

void SetTargetFrameRate(int framesPerSecond);

}  // namespace Application

namespace Screen {

// In units: 400 by 640 to 900.
Vec2 Size();
// What notches and rounded corners take from each edge, in units.
Insets SafeInsets();
int RefreshRate();
void KeepAwake();

}  // namespace Screen

namespace Input {

// True during the one frame after the back key went down.
bool BackPressed();
Vec2 PointerPosition();
// While `cover` is shown, taps reach no control drawn beneath it but `opening`. Null lifts it.
void Guard(Object* cover, Control* opening);
// Whether the guard lets taps through to that control. A screen greys what it refuses, as it greys what is disabled.
bool Reaches(const Control& control);

}  // namespace Input

}  // namespace tarnwick
