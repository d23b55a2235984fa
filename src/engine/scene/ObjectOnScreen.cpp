// Where objects are on the screen: drawing them, and finding the one under a finger.

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/graphics/Canvas.h"
#include "engine/scene/Component.h"

namespace tarnwick {
namespace {

// Badges and shadows reach a little outside their object, so one is skipped only when it is this far out of view.
constexpr float kCullMargin = 40;

}  // namespace

struct Object::Raised {
    const Object* object;
    Canvas::State parentState;
};

// Every object marked as a shade, and the feedback that waits to be drawn over the one on show.
struct Object::Shade {
    static std::vector<Weak<const Object>>& All() {
        static std::vector<Weak<const Object>> all;
        return all;
    }
    static inline const Object* drawn = nullptr;
    static inline std::vector<Raised> waiting;
};

void Object::RegisterShade() const {
    std::erase_if(Shade::All(), [](const Weak<const Object>& each) { return !each; });
    Shade::All().emplace_back(this);
}

std::pair<const Object*, int> Object::ShadeOnShow() const {
    for (const Weak<const Object>& each : Shade::All()) {
        const Object* shade = each;
        if (!shade || !shade->IsShown() || !shade->IsInside(*this)) continue;
        float opacity = 1;
        for (const Object* up = shade; up && up != this; up = up->parent) opacity *= up->tint.a;
        if (opacity <= 0) continue;
        int layer = 0;
        while (!shade->IsInside(*children[layer])) ++layer;
        return {shade, layer};
    }
    return {nullptr, -1};
}

// Feedback from a layer beneath the shade rises over it, unless a window between the two lies on it: the shade then
// guides the player in that window, and what the window hides stays hidden.
bool Object::LiftsOverShade(const Object& raisedObject, int layer, int shadeLayer) const {
    if (!raisedObject.feedback) return false;
    const Vec2 middle = raisedObject.ScreenRect().Center();
    const Transform transform = ScreenTransform();
    for (int between = layer + 1; between < shadeLayer; ++between) {
        if (children[between]->HitTest(middle, transform)) return false;
    }
    return true;
}

// Those that they raise in turn are drawn after them.
void Object::DrawAll(std::vector<Raised>& raisedObjects, Canvas& canvas) {
    for (size_t next = 0; next < raisedObjects.size(); ++next) {
        canvas.state = raisedObjects[next].parentState;
        raisedObjects[next].object->DrawTree(canvas, raisedObjects);
    }
}

Transform Object::LocalTransform() const {
    const Vec2 position = bounds.Origin() + offset + (parent && !layout.anchor ? parent->contentOffset : Vec2());
    const Vec2 size = scale * FeedbackScale();
    Transform transform{{size.x, 0}, {0, size.y}};
    if (rotation != 0) {
        const float radians = rotation * std::numbers::pi_v<float> / 180;
        transform.xAxis = Vec2{std::cos(radians), std::sin(radians)} * size.x;
        transform.yAxis = Vec2{-std::sin(radians), std::cos(radians)} * size.y;
    }
    const Vec2 fixedPoint{bounds.width * pivot.x, bounds.height * pivot.y};
    transform.origin = position + fixedPoint - transform.Apply(fixedPoint);
    return transform;
}

Transform Object::ScreenTransform() const {
    return parent ? parent->ScreenTransform() * LocalTransform() : LocalTransform();
}

Rect Object::ScreenRect() const { return ScreenTransform().Apply(LocalRect()); }

int Object::FirstUncoveredChild() const {
    for (int i = ChildCount() - 1; i > 0; --i) {
        if (children[i]->covers && !children[i]->IsCollapsed()) return i;
    }
    return 0;
}

void Object::Paint(Canvas& canvas) const { canvas.DrawSkin(LocalRect(), skin, fillAmount); }

void Object::DrawLayers(Canvas& canvas) const {
    Paint(canvas);
    const auto [shade, shadeLayer] = ShadeOnShow();
    Shade::drawn = shade;
    Shade::waiting.clear();
    for (int i = FirstUncoveredChild(); i < ChildCount(); ++i) {
        const Canvas::State layerState = canvas.state;
        std::vector<Raised> raisedObjects;
        DrawChild(*children[i], canvas, raisedObjects);
        for (size_t next = 0; next < raisedObjects.size(); ++next) {
            canvas.state = raisedObjects[next].parentState;
            canvas.state.clip = layerState.clip;
            if (i < shadeLayer && LiftsOverShade(*raisedObjects[next].object, i, shadeLayer)) {
                Shade::waiting.push_back({raisedObjects[next].object, canvas.state});
            } else {
                raisedObjects[next].object->DrawTree(canvas, raisedObjects);
            }
        }
        // Should the shade's own drawing have been skipped, what waits for it still shows.
        if (i == shadeLayer) {
            DrawAll(Shade::waiting, canvas);
            Shade::waiting.clear();
        }
        canvas.state = layerState;
    }
    Shade::drawn = nullptr;
}

void Object::DrawChild(const Object& child, Canvas& canvas, std::vector<Raised>& raisedObjects) const {
    if (child.IsCollapsed() || child.tint.a <= 0) return;
    if (child.raised) {
        // It leaves the clip of a scroll view only while what holds it can be wholly seen there; otherwise a row
        // beyond an edge of the list would show its lifted parts over what lies past that edge.
        if (bounds.Empty() || canvas.IsWhollyInView(LocalRect())) raisedObjects.push_back({&child, canvas.state});
    } else {
        child.DrawTree(canvas, raisedObjects);
    }
}

void Object::DrawTree(Canvas& canvas, std::vector<Raised>& raisedObjects) const {
    const Canvas::State outer = canvas.state;
    canvas.state.transform = outer.transform * LocalTransform();
    canvas.state.tint = outer.tint * tint * FeedbackTint();
    // An object without a size may still hold children that are anchored around it.
    if (bounds.Empty() || canvas.IsInView(LocalRect().Inset(Insets::All(-kCullMargin)))) {
        Paint(canvas);
        if (clips) canvas.ClipTo(LocalRect());
        for (int i = FirstUncoveredChild(); i < ChildCount(); ++i) DrawChild(*children[i], canvas, raisedObjects);
    }
    canvas.state = outer;
    if (this != Shade::drawn) return;
    std::vector<Raised> lifted = std::exchange(Shade::waiting, {});
    DrawAll(lifted, canvas);
    canvas.state = outer;
}

Object* Object::HitTest(Vec2 point, const Transform& parentTransform) {
    if (IsCollapsed()) return nullptr;
    const Transform transform = parentTransform * LocalTransform();
    // A button that has shrunk under the finger is as large to the finger as before.
    const Rect area = transform.Apply(LocalRect());
    const Vec2 slack = area.Size() * ((1 / FeedbackScale() - 1) / 2);
    const bool inside = area.Inset({-slack.y, -slack.x, -slack.y, -slack.x}).Contains(point);
    if (clips && !inside) return nullptr;

    for (int i = ChildCount() - 1, first = FirstUncoveredChild(); i >= first; --i) {
        if (Object* hit = children[i]->HitTest(point, transform)) return hit;
    }
    return inside && blocks ? this : nullptr;
}

}  // namespace tarnwick
