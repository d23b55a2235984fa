/*
 * Turns queued input into presses, clicks, typing and list scrolling. Each frame, Process first
 * lets go of a focused or pressed control that can no longer be used, then handles the queue in
 * order, then moves the list that glides. A press starts on a control but passes to the list under
 * it once the finger has dragged far enough, so one touch never both scrolls and clicks. Guard
 * sets a cover that keeps presses from the controls drawn before it.
 */
#include "engine/scene/InputRouter.h"

#include <algorithm>
#include <cmath>

#include "base/Numbers.h"
#include "engine/host/Host.h"
#include "engine/widgets/Widgets.h"

namespace tarnwick {
namespace {

// A finger that has moved this far is dragging, not tapping.
constexpr float kDragThreshold = 8;
// The share of a fling's speed that is left after a second.
constexpr float kGlideRetention = 0.04f;
// In units per second; a slower glide ends at once instead of creeping on.
constexpr float kSlowestGlide = 10;
// A finger on a list that glides faster than this only stops it.
constexpr float kCatchSpeed = 120;
// How quickly, per second, the measured speed follows the finger.
constexpr float kVelocityResponse = 25;
// As long as a phone ignores taps after a dialog closes: shorter than a deliberate second tap takes.
constexpr double kTapsHeldAfterClosing = 0.25;

}  // namespace

void InputRouter::Process(Object& root, double seconds) {
    backPressed = false;
    tapsHeldFor = std::max(tapsHeldFor - seconds, 0.0);
    if (focused && !(focused->IsShown() && focused->IsInteractable())) Focus(nullptr);
    // Cleared before the call, so that a Release which leads back here finds no press.
    if (pressed && !pressed->IsShown()) std::exchange(pressed, nullptr)->Release();

    for (const InputEvent& event : std::exchange(queue, {})) Handle(root, event);
    if (seconds > 0) Glide(static_cast<float>(seconds));
}

void InputRouter::Handle(Object& root, const InputEvent& event) {
    using Kind = InputEvent::Kind;
    if (event.kind == Kind::Text) {
        if (focused) focused->Type(event.text);
    } else if (event.kind == Kind::KeyDown) {
        backPressed |= event.key == Key::Back;
        if (focused) focused->PressKey(event.key);
    } else if (event.kind == Kind::Wheel) {
        if (Scroll* list = ScrollAt(root, event.position)) list->SetPosition(list->Position() + event.distance);
        velocity = 0;
    } else {
        // The new position is stored first and the old one passed on. This runs ahead of
        // PointerUp, so the last stretch of a drag still counts.
        PointerMove(std::exchange(pointer, event.position));
        if (event.kind == Kind::PointerDown) PointerDown(root);
        if (event.kind == Kind::PointerUp) PointerUp(root);
    }
}

Control* InputRouter::ControlAt(Object& root, Vec2 point) const {
    for (Object* object = root.HitTest(point); object; object = object->Parent()) {
        auto* control = object->Get<Control>();
        // A bar that only shows a value is part of whatever it lies on.
        if (!control || !(control->IsInteractable() || !control->Get<Slider>())) continue;
        // The search ends at the nearest control even if it is not admitted, so a tap does not
        // fall through to a control further up.
        return Admits(*control) ? control : nullptr;
    }
    return nullptr;
}

void InputRouter::Guard(Object* newCover, Control* newOpening) {
    cover = newCover;
    opening = newOpening;
}

bool InputRouter::Admits(const Control& control) const {
    // The opening control stays in reach although it lies beneath the cover.
    if (!cover || !cover->IsShown() || &control == opening || control.IsInside(*cover)) return true;
    return !control.IsDrawnBefore(*cover);
}

Scroll* InputRouter::ScrollAt(Object& root, Vec2 point) {
    for (Object* object = root.HitTest(point); object; object = object->Parent()) {
        if (auto* list = object->Get<Scroll>(); list && list->MaxPosition() > 0) return list;
    }
    return nullptr;
}

void InputRouter::PointerDown(Object& root) {
    CancelPress();
    Scroll* under = ScrollAt(root, pointer);
    const bool caught = under && under == scroll && std::abs(velocity) > kCatchSpeed;
    down = true;
    downPosition = pointer;
    scroll = under;
    velocity = 0;

    Control* control = ControlAt(root, pointer);
    if (control != focused) Focus(nullptr);
    if (caught || HoldsTaps() || !control || !control->IsInteractable()) return;
    pressed = control;
    control->Press(pointer);
}

void InputRouter::PointerMove(Vec2 from) {
    // The pressed control has first claim on a drag; the list moves only if it declines.
    if (!down || pointer == from || (pressed && pressed->Drag(pointer)) || !scroll) return;
    if (!scrolling && std::abs(pointer.y - downPosition.y) > kDragThreshold) {
        scrolling = true;
        if (pressed) std::exchange(pressed, nullptr)->Release();
    }
    if (!scrolling) return;
    // Content follows the finger: moving up from 300 to 290 adds 10 to the position.
    scroll->SetPosition(scroll->Position() + from.y - pointer.y);
    draggedThisFrame += from.y - pointer.y;
}

void InputRouter::PointerUp(Object& root) {
    // A weak copy, because CancelPress clears the member, and Release or Click may destroy the
    // control; hence the repeated checks.
    const Weak<Control> control = pressed;
    const bool onControl = control && ControlAt(root, pointer) == control;
    CancelPress();
    if (!onControl || !control || !control->IsInteractable()) return;
    control->Click();
    if (!control || !control->IsShown()) tapsHeldFor = kTapsHeldAfterClosing;
}

void InputRouter::CancelPress() {
    down = scrolling = false;
    if (pressed) std::exchange(pressed, nullptr)->Release();
}

void InputRouter::Glide(float seconds) {
    const float dragged = std::exchange(draggedThisFrame, 0.f);
    if (down) {
        // Smooths uneven movement: 12 units in a frame of 0.02 seconds is a speed of 600, and the
        // measured speed goes half of the way there.
        velocity = Lerp(velocity, dragged / seconds, seconds * kVelocityResponse);
        return;
    }
    if (!scroll || std::abs(velocity) < kSlowestGlide) {
        velocity = 0;
        return;
    }
    const float wanted = scroll->Position() + velocity * seconds;
    scroll->SetPosition(wanted);
    // A list that did not take the wanted position has come to a stop, so the glide ends.
    // Otherwise the decay depends on time, not on frame rate: half a second leaves a fifth of the
    // speed.
    velocity = scroll->Position() == wanted ? velocity * std::pow(kGlideRetention, seconds) : 0;
}

void InputRouter::Focus(InputField* field) {
    focused = field;
    host.SetTextInput(field != nullptr);
}

}  // namespace tarnwick
