#include "game/progression/tutorial/Spotlight.h"

#include <cmath>

#include "base/Numbers.h"
#include "engine/scene/Runtime.h"

namespace tarnwick {
namespace {

constexpr float kRingGap = 3;
constexpr float kBobHeight = 10;
constexpr double kBobSpeed = 2.5;

void Pin(Object& box, const Rect& rect) {
    box.SetOffset(rect.Origin());
    box.SetWidth(std::max(0.f, rect.width));
    box.SetHeight(std::max(0.f, rect.height));
}

}  // namespace

REGISTER_COMPONENT(Spotlight);

// The shades show where the target is as of the last frame, which a tap in this one may already have changed: a menu
// that slides in carries its entry across the tabs beneath it. So each tap is asked whether it reaches the target.
void Spotlight::Aim(Button* newTarget, bool marked) {
    target = newTarget;
    marksTarget = marked;
    Input::Guard(&object, newTarget);
}

void Spotlight::LateUpdate() {
    const bool givesWay = IsDialogInTheWay();
    object.SetScale(givesWay ? 0 : 1);
    if (givesWay) return;

    const bool open = target && target->IsShown();
    // A drag that starts on the target must not scroll it out of reach.
    if (Scroll* list = open ? target->FindInParents<Scroll>() : nullptr) list->Reveal(*target);
    const Rect hole = open ? target->ScreenRect() : Rect();
    CoverAround(hole);
    Mark(marksTarget ? hole : Rect());
}

// A dialog that the game has opened by itself has to be dealt with first. It guards the screen behind it meanwhile.
bool Spotlight::IsDialogInTheWay() const {
    const Object& root = SceneRoot();
    const Vec2 middle = Screen::Size() * 0.5f;
    int layer = 0;
    while (!object.IsInside(root.Child(layer))) ++layer;
    while (--layer >= 0 && root.Child(layer).Id() != "mainScreen") {
        Object& dialog = root.Child(layer);
        if (dialog.HitTest(middle)) return !(target && target->IsInside(dialog));
    }
    return false;
}

void Spotlight::CoverAround(const Rect& hole) {
    // On whole pairs of units, so that the shades meet without seams.
    const auto snap = [](float edge) { return 2 * std::round(edge / 2); };
    const float left = snap(hole.x), right = snap(hole.Right()), top = snap(hole.y), bottom = snap(hole.Bottom());
    const Vec2 screen = Screen::Size();
    Pin(shades.Child(0), {0, 0, screen.x, top});
    Pin(shades.Child(1), {0, top, left, bottom - top});
    Pin(shades.Child(2), {right, top, screen.x - right, bottom - top});
    Pin(shades.Child(3), {0, bottom, screen.x, screen.y - bottom});
}

void Spotlight::Mark(const Rect& hole) {
    const bool shown = !hole.Empty();
    shades.SetOpacity(marksTarget ? 1 : 0);
    ring.SetActive(shown);
    indicator.SetActive(shown);
    Pin(ring, hole.Inset(Insets::All(-kRingGap)));
    const Vec2 size = indicator.Size();
    const float lift = size.y + kBobHeight * PingPong(Time::Now() * kBobSpeed);
    indicator.SetOffset({hole.Center().x - size.x / 2, hole.y - lift});
}

}  // namespace tarnwick
