#pragma once

#include <vector>

#include "engine/scene/InputEvent.h"
#include "engine/scene/Weak.h"

namespace tarnwick {

class Control;
class Host;
class InputField;
class Object;
class Scroll;

// Turns what the player does into presses, clicks, scrolling and typing.
class InputRouter {
public:
    explicit InputRouter(Host& host) : host(host) {}

    void Post(InputEvent event) { queue.push_back(std::move(event)); }
    // Handles the queued events, and lets a flung list glide for `seconds`.
    void Process(Object& root, double seconds);
    // Lifts the finger without a click.
    void CancelPress();

    // The control that a tap at that point would reach, interactable or not.
    Control* ControlAt(Object& root, Vec2 point) const;
    // While `cover` is shown, a tap that reaches past it to a control drawn beneath it reaches nothing, unless that
    // control is `opening`. It is decided at each tap, so it holds from the very tap that sets it. Null lifts it.
    void Guard(Object* cover, Control* opening);
    // Whether the guard lets a tap through to that control.
    bool Admits(const Control& control) const;
    void Focus(InputField* field);
    const InputField* Focused() const { return focused; }
    // For a moment after a tap closes what it landed on, the taps that follow reach nothing: they were meant for what
    // has gone, not for what it uncovered.
    bool HoldsTaps() const { return tapsHeldFor > 0; }

    Vec2 pointer;
    bool backPressed = false;

private:
    void Handle(Object& root, const InputEvent& event);
    void PointerDown(Object& root);
    void PointerMove(Vec2 from);
    void PointerUp(Object& root);
    void Glide(float seconds);
    static Scroll* ScrollAt(Object& root, Vec2 point);

    Host& host;
    std::vector<InputEvent> queue;
    Weak<Control> pressed;
    Weak<InputField> focused;
    Weak<Object> cover;
    Weak<Control> opening;

    bool down = false;
    Vec2 downPosition;
    // Seconds of real time.
    double tapsHeldFor = 0;
    // The list under the finger, or the one that still glides.
    Weak<Scroll> scroll;
    bool scrolling = false;
    float draggedThisFrame = 0;
    float velocity = 0;
};

}  // namespace tarnwick
