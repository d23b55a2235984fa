/*
 * Finds what a simulated player can see, and turns taps, holds and typing into input events. Look
 * walks the shown objects and gives them paths, Candidates matches a target against paths and
 * texts, and AimAt picks the first candidate that a tap would reach, scrolled into view. The
 * events are posted to the engine, and frames are then run so that the game acts on them. Targets
 * are looked up anew for each action, as the frames in between can change the scene.
 */
#include "drive/Puppet.h"

#include <fmt/core.h>

#include <map>
#include <optional>

#include "base/Strings.h"
#include "engine/scene/Engine.h"
#include "engine/scene/InputRouter.h"
#include "engine/widgets/Widgets.h"

namespace tarnwick {
namespace {

using Kind = InputEvent::Kind;

constexpr int kSettlingFrames = 4;

struct Seen {
    Object* object;
    // Of the nearest object that has an id or is a control, itself included.
    std::string path;
    // False for an object that merely bears the path of its nearest named ancestor; a path target
    // then matches the ancestor alone.
    bool ownsPath;
};

// Counts the names under one path, to tell those apart that occur twice.
using NameCounts = std::map<std::string, int>;

// Depth first, with a parent ahead of its children, which sets the order in which candidates are
// tried and texts are listed. A hidden object ends its whole branch.
void Look(Object& object, const std::string& outerPath, NameCounts& outerCounts, std::vector<Seen>& seen) {
    if (!object.IsShown()) return;
    std::string path = outerPath;
    NameCounts counts;
    const bool named = !object.Id().empty() || object.Get<Control>();
    if (named) {
        const std::string name = object.Id().empty() ? "control" : object.Id();
        const int count = ++outerCounts[name];
        path += (path.empty() ? "" : "/") + name + (count > 1 ? fmt::format("[{}]", count) : "");
    }
    seen.push_back({&object, path, named});
    for (int i = object.FirstUncoveredChild(); i < object.ChildCount(); ++i) {
        // An unnamed object passes on the counts it was given, so equal names in two unnamed boxes
        // under one path still differ: row and row[2].
        Look(object.Child(i), path, named ? counts : outerCounts, seen);
    }
}

std::vector<Seen> EverythingOnShow() {
    std::vector<Seen> seen;
    NameCounts counts;
    Look(SceneRoot(), "", counts, seen);
    return seen;
}

std::string TextOf(Object& object) {
    if (const auto* text = object.Get<Text>()) return text->PlainText();
    const auto* field = object.Get<InputField>();
    return field ? field->ShownText() : "";
}

// Stops at the first text that is not empty, so a button is listed with its caption even when that
// lies several objects down.
std::string FirstTextIn(Object& object) {
    std::string text = object.IsShown() ? TextOf(object) : "";
    for (int i = 0; text.empty() && object.IsShown() && i < object.ChildCount(); ++i)
        text = FirstTextIn(object.Child(i));
    return text;
}

// Scrolls an object into view, and scrolls back unless told to keep it so.
class Revealed {
public:
    explicit Revealed(Object& target) {
        // Goes from the target outwards, so that nested scrolls are all dealt with, and notes each
        // position before Reveal changes it.
        for (Object* each = target.Parent(); each; each = each->Parent()) {
            auto* scroll = each->Get<Scroll>();
            if (!scroll) continue;
            positions.emplace_back(scroll, scroll->Position());
            scroll->Reveal(target);
        }
    }
    ~Revealed() {
        for (const auto& [scroll, position] : positions) scroll->SetPosition(position);
    }

    // With no positions left, the destructor has nothing to put back.
    void Keep() { positions.clear(); }

private:
    std::vector<std::pair<Scroll*, float>> positions;
};

// A point of `target` at which a tap reaches `control`.
std::optional<Vec2> PointOn(const Object& target, const Control& control) {
    const Rect rect = target.ScreenRect();
    const Rect screen = Rect::Between({}, Screen::Size());
    // Tries the middle, then points nearer the edges, so a target that is partly covered or off
    // the screen can still be hit. For a 100 by 40 rectangle at the origin the first points are
    // (50, 20), (15, 20) and (85, 20).
    for (const float y : {0.5f, 0.15f, 0.85f}) {
        for (const float x : {0.5f, 0.15f, 0.85f}) {
            const Vec2 point = rect.Origin() + Vec2{rect.width * x, rect.height * y};
            if (!screen.Contains(point)) continue;
            if (Engine::Current().input->ControlAt(SceneRoot(), point) == &control) return point;
        }
    }
    return std::nullopt;
}

// The control that the object is, or lies on, or else the first one that it holds.
Control* ControlFor(Object& object) {
    for (Object* each = &object; each; each = each->Parent()) {
        auto* control = each->Get<Control>();
        // A slider that is not interactable is passed over in favour of a control that it lies on.
        // Other disabled controls are returned, so that AimAt can report them as disabled.
        if (control && (control->IsInteractable() || !control->Get<Slider>())) return control;
    }
    return object.FindFirst<Control>();
}

// Each name of the target must stand in the path, in order, and the last must end it.
bool MatchesPath(const std::string& path, std::string_view wanted) {
    const auto names = Split(path, '/');
    const auto wantedNames = Split(wanted, '/');
    const auto matches = [](std::string_view name, std::string_view sought) {
        // The number may be left out: okayButton matches okayButton[2], but okay does not match
        // okayButton. Equality is tested first, so the index stays inside the name.
        return name == sought || (name.starts_with(sought) && name[sought.size()] == '[');
    };
    // Matches the names before the last greedily. For A/C wanted in A/B/C, A is found at once, B
    // is skipped, and the last names are compared below. C alone fails, as A was not found.
    size_t found = 0;
    for (size_t i = 0; i + 1 < names.size() && found + 1 < wantedNames.size(); ++i) {
        found += matches(names[i], wantedNames[found]);
    }
    return found + 1 == wantedNames.size() && matches(names.back(), wantedNames.back());
}

std::vector<Object*> Candidates(const std::string& target) {
    std::vector<Object*> candidates;
    const std::string wantedPath = target.starts_with('#') ? target.substr(1) : "";
    for (const Seen& seen : EverythingOnShow()) {
        // A full path wins outright and drops looser matches gathered earlier: #row means the row
        // at the top, even when box/row came first.
        if (seen.ownsPath && seen.path == wantedPath) return {seen.object};
        const bool byPath = seen.ownsPath && !wantedPath.empty() && MatchesPath(seen.path, wantedPath);
        // A target with # is compared with the texts too, so a caption such as #1 can be tapped.
        if (byPath || (!target.empty() && TextOf(*seen.object) == target)) candidates.push_back(seen.object);
    }
    return candidates;
}

struct Aim {
    Control& control;
    Vec2 point;
};

// Gives the first candidate that is both reachable and interactable. Without keepInView the
// scrolling is undone on return, which lets CanTap ask without moving the screen.
Aim AimAt(const std::string& target, bool keepInView = true) {
    std::string_view problem = "is not on show";
    for (Object* candidate : Candidates(target)) {
        Control* control = ControlFor(*candidate);
        if (!control) {
            if (problem == "is not on show") problem = "is not something to tap";
            continue;
        }
        // A caption inside a control is aimed at itself, so the finger lands on what was named; a
        // box that holds the control is replaced by the control.
        Object& aimedAt = candidate->IsInside(*control) ? *candidate : *control;
        // Lives for one turn of the loop, so a candidate that fails is scrolled back before the
        // next is tried.
        Revealed revealed(aimedAt);
        auto point = PointOn(aimedAt, *control);
        // The caption may be covered while another part of its control is free.
        if (!point) point = PointOn(*control, *control);
        if (point && control->IsInteractable()) {
            if (keepInView) revealed.Keep();
            return {*control, *point};
        }
        // The message tells of the nearest miss: disabled outranks covered, which outranks not
        // something to tap, which outranks not on show.
        if (problem != "is disabled") problem = point ? "is disabled" : "is covered";
    }
    throw DriveError(fmt::format("\"{}\" {}", target, problem));
}

void Post(InputEvent event) { Engine::Current().Post(std::move(event)); }

}  // namespace

bool Puppet::CanTap(const std::string& target) {
    try {
        AimAt(target, false);
        return true;
    } catch (const DriveError&) {
        return false;
    }
}

Vec2 Puppet::PointFor(const std::string& target) { return AimAt(target).point; }

void Puppet::Hold(const std::string& target, double seconds) {
    // Comes before aiming, because the frames that it runs can move or remove the target.
    AwaitTaps();
    const Vec2 point = AimAt(target).point;
    Post({Kind::PointerDown, point});
    if (seconds > 0) {
        // Lets the press arrive in a frame of its own before the hold is timed. With 0 seconds,
        // press and release reach the same frame, which makes a tap.
        runFrames(0);
        runFrames(seconds);
    }
    Post({Kind::PointerUp, point});
    Settle();
}

void Puppet::Taps(const std::vector<std::string>& targets) {
    if (targets.empty()) throw DriveError("no target to tap");
    AwaitTaps();
    // Every target is aimed at before any tap lands, on the screen as it stands in this frame.
    std::vector<Aim> aims;
    for (const std::string& target : targets) aims.push_back(AimAt(target));
    std::vector<Vec2> points;
    for (size_t i = 0; i < aims.size(); ++i) {
        // Scrolling a later target into view can move an earlier one.
        if (Engine::Current().input->ControlAt(SceneRoot(), aims[i].point) != &aims[i].control) {
            throw DriveError(fmt::format("\"{}\" moved while the others came into view", targets[i]));
        }
        points.push_back(aims[i].point);
    }
    for (const Vec2 point : points) {
        Post({Kind::PointerDown, point});
        Post({Kind::PointerUp, point});
    }
    Settle();
}

void Puppet::Type(const std::string& target, const std::string& text) {
    AwaitTaps();
    const Aim aim = AimAt(target);
    if (!aim.control.Get<InputField>()) throw DriveError(fmt::format("\"{}\" is not a text field", target));

    Post({Kind::PointerDown, aim.point});
    Post({Kind::PointerUp, aim.point});
    // The field gets the keyboard only when a frame has handled the tap, and TypeOver needs it.
    runFrames(0);
    TypeOver(text);
}

bool Puppet::IsTyping() { return Engine::Current().input->Focused() != nullptr; }

void Puppet::TypeOver(const std::string& text) {
    const InputField* field = Engine::Current().input->Focused();
    if (!field) throw DriveError("no text field has the keyboard");
    // Puts the caret behind the last character, so that one Backspace for each character empties
    // the field before the new text arrives.
    Post({.kind = Kind::KeyDown, .key = Key::End});
    for (size_t i = CountCharacters(field->GetText()); i > 0; --i) Post({.kind = Kind::KeyDown, .key = Key::Backspace});
    Post({.kind = Kind::Text, .text = text});
    Settle();
}

void Puppet::Back() {
    Post({.kind = Kind::KeyDown, .key = Key::Back});
    Settle();
}

// A player's next tap comes after the moment in which the screen ignores taps, as the one that closed a dialog had
// drawn the finger away.
void Puppet::AwaitTaps() {
    // The loop also ends when the game has quit: no further frames would run then, and the hold on
    // taps would not lift.
    const Engine& engine = Engine::Current();
    while (engine.input->HoldsTaps() && !engine.HasQuit()) runFrames(0);
}

void Puppet::Settle() {
    // Counts single frames, not seconds, so the pause is the same number of frames at any frame
    // rate.
    for (int frame = 0; frame < kSettlingFrames; ++frame) runFrames(0);
}

std::vector<std::string> Puppet::Texts() {
    std::vector<std::string> texts;
    for (const Seen& seen : EverythingOnShow()) {
        if (std::string text = TextOf(*seen.object); !text.empty()) texts.push_back(std::move(text));
    }
    return texts;
}

std::vector<Puppet::ControlInfo> Puppet::Controls() {
    std::vector<ControlInfo> controls;
    for (const Seen& seen : EverythingOnShow()) {
        auto* control = seen.object->Get<Control>();
        if (!control || !control->IsInteractable()) continue;
        // Brings the control into view for the test and its rectangle, and scrolls back at the end
        // of the turn, so listing leaves the screen as it was.
        const Revealed revealed(*control);
        if (PointOn(*control, *control)) controls.push_back({seen.path, FirstTextIn(*control), control->ScreenRect()});
    }
    return controls;
}

}  // namespace tarnwick
