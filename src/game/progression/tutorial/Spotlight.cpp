#include "game/progression/tutorial/Spotlight.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "base/Numbers.h"
#include "engine/scene/Runtime.h"

namespace tarnwick {
namespace {

constexpr float kRingGap = 3;
constexpr float kBobHeight = 10;
constexpr double kBobSpeed = 2.5;

// The sides that the arrow may point from, and how far it is turned there.
struct Side {
    Vec2 away;
    float rotation;
};
constexpr Side kSides[] = {{{0, -1}, 0}, {{0, 1}, 180}, {{-1, 0}, -90}, {{1, 0}, 90}};
// Where along a side, as a share of its length from the middle. The places are tried in this order, each on every
// side in turn: the middle first, then toward either end.
constexpr float kAlong[] = {0, -0.25f, 0.25f, -0.4f, 0.4f};
constexpr int kPlaces = std::size(kSides) * std::size(kAlong);

const Side& SideOf(int place) { return kSides[place % std::size(kSides)]; }

// Where the arrow stands at rest in that place, pointing at the hole.
Rect ArrowAt(const Rect& hole, Vec2 size, int place) {
    const Side& side = SideOf(place);
    const float along = kAlong[place / std::size(kSides)];
    const Vec2 across{side.away.y, side.away.x};
    const Vec2 reach = (hole.Size() + size) * 0.5f;
    const Vec2 middle = hole.Center() + Vec2{side.away.x * reach.x, side.away.y * reach.y} +
                        Vec2{across.x * hole.width, across.y * hole.height} * along;
    return {middle.x - size.x / 2, middle.y - size.y / 2, size.x, size.y};
}

// All that the arrow covers there as it bobs.
Rect ArrowRoom(const Rect& hole, Vec2 size, int place) {
    const Rect rest = ArrowAt(hole, size, place);
    const Vec2 bob = SideOf(place).away * kBobHeight;
    return Rect::Between(
        {std::min(rest.x, rest.x + bob.x), std::min(rest.y, rest.y + bob.y)},
        {std::max(rest.Right(), rest.Right() + bob.x), std::max(rest.Bottom(), rest.Bottom() + bob.y)});
}

// What a player reads or taps on show, as far as the lists that scroll it show it: the letters of each text, and each
// control but those that hold the hole, which are what the arrow points at.
struct OnShow {
    std::vector<Rect> words;
    std::vector<Rect> controls;
};

void FindWhatShows(Object& each, const Rect& view, const Rect& hole, const Object& skipped, OnShow& found) {
    if (!each.IsShown() || each.Tint().a <= 0 || &each == &skipped) return;
    const Rect rect = each.ScreenRect();
    if (const auto* text = each.Get<Text>(); text && !text->PlainText().empty()) {
        found.words.push_back(text->LettersRect().Intersection(view));
    } else if (each.Get<Control>() && rect.Intersection(hole) != hole) {
        found.controls.push_back(rect.Intersection(view));
    }
    const Rect inner = each.Get<Scroll>() ? rect.Intersection(view) : view;
    for (int i = each.FirstUncoveredChild(); i < each.ChildCount(); ++i) {
        FindWhatShows(each.Child(i), inner, hole, skipped, found);
    }
}

// How much the arrow would hide there: first how many words, then how much of the controls, each as a share of it.
std::pair<int, float> Hidden(const OnShow& onShow, const Rect& room) {
    const auto covered = [&](const Rect& seen) {
        const Rect both = seen.Intersection(room);
        return both.Empty() || seen.Empty() ? 0.f : both.width * both.height / (seen.width * seen.height);
    };
    std::pair<int, float> hidden;
    for (const Rect& words : onShow.words) hidden.first += covered(words) > 0;
    for (const Rect& control : onShow.controls) hidden.second += covered(control);
    return hidden;
}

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
    if (shown) place = FreePlace(hole, size);
    const Side& side = SideOf(place);
    const Rect rest = ArrowAt(hole, size, place);
    indicator.SetRotation(side.rotation);
    indicator.SetOffset(rest.Origin() + side.away * (kBobHeight * PingPong(Time::Now() * kBobSpeed)));
}

// The place where the arrow hides the least of what is on show around the target, best nothing; the place that it
// has keeps it while that hides nothing, so that it does not hop about.
int Spotlight::FreePlace(const Rect& hole, Vec2 size) const {
    OnShow onShow;
    const Rect screen = Rect::Between({}, Screen::Size());
    FindWhatShows(SceneRoot(), screen, hole, object, onShow);
    std::vector<std::pair<int, float>> hidden(kPlaces);
    for (int each = 0; each < kPlaces; ++each) {
        const Rect room = ArrowRoom(hole, size, each);
        // Off the screen it hides itself.
        hidden[each] = room.Intersection(screen) == room ? Hidden(onShow, room) : std::pair{INT_MAX, 0.f};
    }
    if (hidden[place] == std::pair{0, 0.f}) return place;
    return static_cast<int>(std::ranges::min_element(hidden) - hidden.begin());
}

}  // namespace tarnwick
