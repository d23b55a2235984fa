#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/graphics/Geometry.h"

namespace tarnwick {

class Object;

// An action that a player could not have taken: the target is missing, hidden, covered or disabled.
struct DriveError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The eyes and the finger of a simulated player, on the engine that is running.
//
// A target is an exact text on show (the first that can be tapped), or "#" and the end of a path: "#okayButton",
// "#Normal Log/autoLootToggle". A path is the ids from the root down, with "[2]" after the second of a name; a target
// may leave out any but the last.
class Puppet {
public:
    struct ControlInfo {
        std::string path;
        std::string text;
        // Where it lies on the screen, scrolled into view.
        Rect rect;
    };

    // `runFrames` runs frames for that many seconds, and at least one.
    explicit Puppet(std::function<void(double seconds)> runFrames) : runFrames(std::move(runFrames)) {}

    // These go through the real hit test, after scrolling the target into view, and run a few frames afterwards.
    void Tap(const std::string& target) { Hold(target, 0); }
    // Each target, as `Tap` aims at it, all in one frame: two fingers, or a tap that the phone delivers twice.
    void Taps(const std::vector<std::string>& targets);
    void Hold(const std::string& target, double seconds);
    // Replaces what the field holds.
    void Type(const std::string& target, const std::string& text);
    // The same for the field that has the keyboard.
    void TypeOver(const std::string& text);
    static bool IsTyping();
    void Back();

    // Every text on show, scrolled-off rows included, without colour tags.
    static std::vector<std::string> Texts();
    // What can be tapped now.
    static std::vector<ControlInfo> Controls();
    static bool CanTap(const std::string& target);
    // Where a tap on the target lands, scrolled into view; throws as `Tap` does.
    static Vec2 PointFor(const std::string& target);

private:
    void AwaitTaps();
    void Settle();

    std::function<void(double)> runFrames;
};

}  // namespace tarnwick
