#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/Skin.h"
#include "engine/scene/Layout.h"
#include "engine/scene/Weak.h"

namespace tarnwick {

class Attributes;
class Canvas;
class Component;

// One node of the scene: a rectangle with a background, children and components. Widgets derive from it. A setter that
// is given the value it already has does nothing, so screens may rewrite their widgets every frame.
class Object : public Tracked {
public:
    Object();
    virtual ~Object();

    // --- The tree ---

    const std::string& Id() const { return id; }
    void SetId(std::string_view value) { id = value; }
    Object* Parent() const { return parent; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    Object& Child(int index) const { return *children[index]; }
    // A copy, so that the children may be moved or destroyed while it is walked.
    std::vector<Object*> Children() const;
    bool IsInside(const Object& ancestor) const;
    // Whether this is drawn before `other`, and so under it: parents before their children, siblings in their order.
    bool IsDrawnBefore(const Object& other) const;
    int SiblingIndex() const;
    // Later siblings are laid out after, and drawn over, earlier ones.
    void SetSiblingIndex(int index);
    // Over all its siblings, and first to take taps.
    void BringToFront() {
        if (parent) SetSiblingIndex(parent->ChildCount() - 1);
    }
    void SetParent(Object& newParent);
    // Takes it out of the scene at once: weak handles go null, and its routines, calls and listeners end. Its memory
    // stays valid until the end of the frame.
    void Destroy();
    void DestroyChildren();

    // --- Finding widgets and components. T may be either. ---

    // This object, or one of its components, as a T.
    template <class T>
    T* Get();
    // This object or the nearest descendant with that id; null when there is none.
    Object* Find(std::string_view wanted);
    // The same as a T. Throws SceneError when there is none.
    template <class T>
    T& Widget(std::string_view wanted);
    // These three include this object, and inactive ones; they go in hierarchy order.
    template <class T>
    T* FindFirst();
    template <class T>
    std::vector<T*> FindAll();
    template <class T>
    T* FindInParents();

    // --- Showing and hiding ---

    // An inactive object is not drawn, takes no room and no taps, and its components get no per-frame calls.
    void SetActive(bool value);
    bool IsActive() const { return active; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    // At scale zero an object is hidden in the same way, but its components keep running.
    void SetScale(Vec2 value);
    void SetScale(float value) { SetScale({value, value}); }
    Vec2 Scale() const { return scale; }
    // Neither it nor any parent is inactive or at scale zero.
    bool IsShown() const { return shown; }

    // --- Looks. None of these moves other objects. ---

    // How far it is drawn from where the layout puts it.
    void SetOffset(Vec2 value) { offset = value; }
    Vec2 Offset() const { return offset; }
    // In degrees, clockwise.
    void SetRotation(float value) { rotation = value; }
    float Rotation() const { return rotation; }
    // Multiplies the colours of this object and of all below it.
    void SetTint(Color value) { tint = value; }
    Color Tint() const { return tint; }
    void SetOpacity(float value) { tint.a = value; }
    void SetBackground(Color value) { skin.color = value; }
    Color Background() const { return skin.color; }
    void SetBorder(Color value) { skin.border = value; }
    // The share, from the left, of the background or the picture that is drawn.
    void SetFillAmount(float value);
    // Whether taps stop here; true for anything that the scene gives a background.
    void SetBlocksTaps(bool value) { blocks = value; }

    // --- Layout ---

    const Layout& GetLayout() const { return layout; }
    void SetLayout(const Layout& value);
    void SetWidth(float units);
    void SetHeight(float units);
    void SetPadding(const Insets& value);
    // As of the last layout, which runs at the end of every frame for what is shown.
    Vec2 Size() const { return bounds.Size(); }
    Rect ScreenRect() const;

    // --- For the engine and its widgets ---

    // Takes this widget's attributes, before its children are built.
    virtual void Configure(Attributes& attributes);
    // Runs once its children are built.
    virtual void OnBuilt() {}
    Object& AddChild(std::unique_ptr<Object> child);
    // Lays out what has changed, with this object at `rect` in its parent.
    void Place(const Rect& rect);
    // Draws each child as one top-level layer.
    void DrawLayers(Canvas& canvas) const;
    // The topmost object at that point of the screen that takes or blocks taps.
    Object* HitTest(Vec2 point, const Transform& parentTransform = {});
    // The position of the first child that no later one covers.
    int FirstUncoveredChild() const;
    [[noreturn]] void Fail(std::string_view message) const;

protected:
    virtual void Paint(Canvas& canvas) const;
    // The size that its contents ask for, padding aside.
    virtual float ContentWidth();
    virtual float ContentHeight(float width);
    virtual void PlaceContent(const Rect& area);
    // Drawn on top of its own scale and tint: how a button gives under a finger.
    virtual float FeedbackScale() const { return 1; }
    virtual Color FeedbackTint() const { return Color::White(); }

    void InvalidateLayout();
    void InvalidatePlacement();
    Rect LocalRect() const { return {0, 0, bounds.width, bounds.height}; }

    Layout layout;
    Skin skin;
    float fillAmount = 1;
    // Moves every child in the flow: how a scroll view scrolls.
    Vec2 contentOffset;
    bool blocks = false;
    bool clips = false;

private:
    friend class Component;
    friend class FlowLayout;
    friend class SceneBuilder;

    struct Raised;
    struct Shade;

    bool IsCollapsed() const { return !active || scale.x == 0 || scale.y == 0; }
    void VisibilityChanged();
    void PropagateVisibility(std::vector<Component*>& switched);
    std::unique_ptr<Object> Detach();
    void ExpireTree();
    Object* FindBelow(std::string_view wanted, bool enterComponents);
    // Walks the tree in hierarchy order until `visit` returns true.
    bool Walk(const std::function<bool(Object&)>& visit);
    void DrawTree(Canvas& canvas, std::vector<Raised>& raisedObjects) const;
    void DrawChild(const Object& child, Canvas& canvas, std::vector<Raised>& raisedObjects) const;
    static void DrawAll(std::vector<Raised>& raisedObjects, Canvas& canvas);
    bool LiftsOverShade(const Object& raisedObject, int layer, int shadeLayer) const;
    void RegisterShade() const;
    // The shade on show in this tree, and the top-level layer that holds it; null and -1 without one.
    std::pair<const Object*, int> ShadeOnShow() const;
    Transform LocalTransform() const;
    Transform ScreenTransform() const;

    std::string id;
    std::string_view source;
    Object* parent = nullptr;
    std::vector<std::unique_ptr<Object>> children;
    std::vector<std::unique_ptr<Component>> components;

    bool active = true;
    bool activeInHierarchy = true;
    bool shown = true;
    bool covers = false;
    bool raised = false;
    // Raised feedback (a rising caption) is drawn over a shade that lies on it, as what answers a tap rather than
    // something to tap; a shade is a layer's dimming of all beneath it.
    bool feedback = false;
    bool shade = false;
    Vec2 scale{1, 1};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 offset;
    float rotation = 0;
    Color tint;

    Rect bounds;
    bool needsPlacing = true;
    // Negative while unknown.
    float naturalWidth = -1;
    float measuredForWidth = -1;
    float measuredHeight = 0;
};

template <class T>
T* Object::Get() {
    if constexpr (std::is_base_of_v<Object, T>) {
        return dynamic_cast<T*>(this);
    } else {
        for (const auto& component : components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
}

template <class T>
T& Object::Widget(std::string_view wanted) {
    Object* holder = Find(wanted);
    T* found = holder ? holder->Get<T>() : nullptr;
    if (!found) Fail((holder ? "wrong kind of widget: " : "missing widget: ") + std::string(wanted));
    return *found;
}

template <class T>
T* Object::FindFirst() {
    T* found = nullptr;
    Walk([&](Object& each) { return (found = each.Get<T>()) != nullptr; });
    return found;
}

template <class T>
std::vector<T*> Object::FindAll() {
    std::vector<T*> all;
    Walk([&](Object& each) {
        if (T* found = each.Get<T>()) all.push_back(found);
        return false;
    });
    return all;
}

template <class T>
T* Object::FindInParents() {
    for (Object* each = this; each; each = each->parent) {
        if (T* found = each->Get<T>()) return found;
    }
    return nullptr;
}

}  // namespace tarnwick
