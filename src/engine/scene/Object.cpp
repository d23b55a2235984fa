/*
 * Keeps the scene's tree: who owns whom, what is active or shown, and what must be laid out again.
 * A parent owns its children, and moving or destroying one starts with Detach, which hands that
 * ownership over. Changes of visibility run down the tree through PropagateVisibility, while stale
 * layout is reported up it by InvalidateLayout and InvalidatePlacement, until Place works back
 * down through what was marked. Expired objects ignore further moves, destruction and changes of
 * visibility.
 */
#include "engine/scene/Object.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/Numbers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"
#include "engine/scene/FlowLayout.h"
#include "engine/scene/Scheduler.h"

namespace tarnwick {

Object::Object() = default;

// A component may use its widgets to the last, and what was made last goes first.
Object::~Object() {
    while (!components.empty()) components.pop_back();
    while (!children.empty()) children.pop_back();
}

void Object::Configure(Attributes& attributes) {
    attributes.Read("id", id);
    layout.Read(attributes);

    // A background or "covers" can only turn blocking on; "blocks" is read after both and so has
    // the last word.
    blocks |= attributes.Read("background", skin.color);
    attributes.Read("radius", skin.radius);
    attributes.ReadChoice("corners", skin.corners, {"all", "top", "bottom"});
    attributes.Read("gradient", skin.gradient);
    attributes.Read("rim", skin.rim);
    attributes.Read("lip", skin.lip);
    attributes.Read("border", skin.border);
    attributes.Read("borderWidth", skin.borderWidth);

    attributes.Read("tint", tint);
    // Read after the tint, so it replaces the alpha that the tint brought.
    attributes.Read("opacity", tint.a);
    attributes.Read("offset", offset);
    attributes.Read("rotation", rotation);
    attributes.Read("pivot", pivot);
    attributes.Read("covers", covers);
    blocks |= covers;
    attributes.Read("blocks", blocks);
    attributes.Read("clip", clips);
    attributes.Read("raised", raised);
    attributes.Read("feedback", feedback);
    if (attributes.Read("shade", shade); shade) RegisterShade();

    attributes.Read("active", active);
    attributes.Read("scale", scale);
    // Active and scale were written straight to their fields, past the setters, so a hidden start
    // has to be passed on here.
    if (IsCollapsed()) VisibilityChanged();
}

void Object::Fail(std::string_view message) const { throw SceneError(fmt::format("{}: {}", source, message)); }

// --- The tree ---

std::vector<Object*> Object::Children() const {
    std::vector<Object*> copy;
    copy.reserve(children.size());
    for (const auto& child : children) copy.push_back(child.get());
    return copy;
}

bool Object::IsInside(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsInside(ancestor));
}

// Compares the two paths from the root down, so both objects must be in the same tree.
bool Object::IsDrawnBefore(const Object& other) const {
    std::vector<const Object*> mine, others;
    for (const Object* each = this; each; each = each->parent) mine.push_back(each);
    for (const Object* each = &other; each; each = each->parent) others.push_back(each);
    auto a = mine.rbegin(), b = others.rbegin();
    while (a != mine.rend() && b != others.rend() && *a == *b) ++a, ++b;
    // One path ran out: true if this is an ancestor of the other, false if it is a descendant or
    // the same object.
    if (a == mine.rend() || b == others.rend()) return b != others.rend();
    return (*a)->SiblingIndex() < (*b)->SiblingIndex();
}

// Needs a parent, and searches its children one by one.
int Object::SiblingIndex() const {
    const auto& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    if (Expired()) return;
    // An index out of range means the nearest end.
    index = std::clamp(index, 0, parent->ChildCount() - 1);
    if (&parent->Child(index) == this) return;
    // The index counts positions after the removal: moving A to 2 in A, B, C leaves B, C, and
    // inserting at 2 gives B, C, A. Detach also marks the parent's layout as stale.
    auto self = Detach();
    parent->children.insert(parent->children.begin() + index, std::move(self));
}

void Object::SetParent(Object& newParent) {
    if (!Expired() && &newParent != parent) newParent.AddChild(Detach());
}

Object& Object::AddChild(std::unique_ptr<Object> child) {
    Object& added = *children.emplace_back(std::move(child));
    added.parent = this;
    // Needs the parent set first: it derives the flags from the new parent and tells it to lay out
    // again.
    added.VisibilityChanged();
    // What is added to a destroyed object counts as destroyed too.
    if (Expired()) added.ExpireTree();
    return added;
}

// Leaves `parent` pointing at the old parent; AddChild overwrites it when the object moves
// elsewhere.
std::unique_ptr<Object> Object::Detach() {
    const auto position = parent->children.begin() + SiblingIndex();
    auto self = std::move(*position);
    parent->children.erase(position);
    parent->InvalidateLayout();
    return self;
}

void Object::Destroy() {
    if (Expired()) return;
    ExpireTree();
    Engine::Current().Bury(Detach());
}

void Object::DestroyChildren() {
    for (Object* child : Children()) child->Destroy();
}

// Clears the flags directly, without reporting the change of activity to the components.
void Object::ExpireTree() {
    Expire();
    activeInHierarchy = shown = false;
    for (const auto& component : components) Engine::Current().scheduler->Remove(*component);
    for (const auto& child : children) child->ExpireTree();
}

// --- Finding ---

Object* Object::Find(std::string_view wanted) {
    if (id == wanted) return this;
    // An id inside another component's subtree is that component's business first.
    Object* own = FindBelow(wanted, false);
    return own ? own : FindBelow(wanted, true);
}

// Matches the direct children before going deeper. With `enterComponents` false, a child that has
// components can still match by its own id; only what lies below it is skipped.
Object* Object::FindBelow(std::string_view wanted, bool enterComponents) {
    for (const auto& child : children) {
        if (child->id == wanted) return child.get();
    }
    for (const auto& child : children) {
        if (!enterComponents && !child->components.empty()) continue;
        if (Object* found = child->FindBelow(wanted, enterComponents)) return found;
    }
    return nullptr;
}

bool Object::Walk(const std::function<bool(Object&)>& visit) {
    return visit(*this) || std::ranges::any_of(children, [&](const auto& child) { return child->Walk(visit); });
}

// --- Showing and hiding ---

void Object::SetActive(bool value) {
    if (active == value) return;
    active = value;
    VisibilityChanged();
}

void Object::SetScale(Vec2 value) {
    if (scale == value) return;
    const bool wasCollapsed = IsCollapsed();
    scale = value;
    // Only crossing zero matters to visibility and layout: going from 1 to 0.5 just changes how it
    // is drawn.
    if (IsCollapsed() != wasCollapsed) VisibilityChanged();
}

void Object::VisibilityChanged() {
    if (Expired()) return;
    // The parent is told even when this object has just been hidden, since its room must be given
    // up. An anchored object takes no room in the flow, so placing again is enough.
    if (parent) layout.anchor ? parent->InvalidatePlacement() : parent->InvalidateLayout();
    std::vector<Component*> switched;
    PropagateVisibility(switched);
    // Reported only once the whole subtree has its new flags, so no component sees it half
    // switched.
    for (Component* component : switched) component->ReportActivity();
}

void Object::PropagateVisibility(std::vector<Component*>& switched) {
    const bool nowActive = active && (!parent || parent->activeInHierarchy);
    const bool nowShown = !IsCollapsed() && (!parent || parent->shown);
    // Flags below depend on these two and on each descendant's own state, so if neither changed
    // the subtree is already right. At scale zero only `shown` changes: components are refreshed
    // but not reported as switched.
    if (nowActive == activeInHierarchy && nowShown == shown) return;

    const bool activityChanged = std::exchange(activeInHierarchy, nowActive) != nowActive;
    shown = nowShown;
    for (const auto& component : components) {
        component->RefreshRunning();
        if (activityChanged) switched.push_back(component.get());
    }
    for (const auto& child : children) child->PropagateVisibility(switched);
}

void Object::SetFillAmount(float value) { fillAmount = Clamp01(value); }

// --- Layout ---

void Object::SetLayout(const Layout& value) {
    if (layout == value) return;
    layout = value;
    InvalidateLayout();
    // InvalidateLayout may pass on only a placement, or nothing from a hidden object, yet a new
    // margin, grow or size can change what the parent itself measures.
    if (parent) parent->InvalidateLayout();
}

void Object::SetWidth(float units) {
    Layout changed = layout;
    changed.width = Length::Units(units);
    SetLayout(changed);
}

void Object::SetHeight(float units) {
    Layout changed = layout;
    changed.height = Length::Units(units);
    SetLayout(changed);
}

void Object::SetPadding(const Insets& value) {
    Layout changed = layout;
    changed.padding = value;
    SetLayout(changed);
}

// Both of these stop at a hidden object, whose parent is told when it shows again.
void Object::InvalidateLayout() {
    naturalWidth = measuredForWidth = -1;
    needsPlacing = true;
    if (!parent || IsCollapsed()) return;
    const bool fixedSize = layout.width.kind == Length::Kind::Units && layout.height.kind == Length::Kind::Units;
    // The content of an anchored or fixed-size object cannot change the parent's natural size, so
    // the parent keeps its measurements and only places again.
    layout.anchor || fixedSize ? parent->InvalidatePlacement() : parent->InvalidateLayout();
}

// Marks the ancestors too, because Place turns back at an unmarked object whose size is unchanged
// and would never reach this one.
void Object::InvalidatePlacement() {
    needsPlacing = true;
    if (parent && !IsCollapsed()) parent->InvalidatePlacement();
}

void Object::Place(const Rect& rect) {
    const bool resized = rect.Size() != bounds.Size();
    bounds = rect;
    // The exchange stands first so that the mark is cleared even after a resize. A mere move ends
    // here, as children are placed in local coordinates.
    if (!std::exchange(needsPlacing, false) && !resized) return;
    PlaceContent(LocalRect().Inset(layout.padding));
    // Kept apart from PlaceContent, so anchored children are placed even where a widget overrides
    // that.
    FlowLayout(*this).PlaceAnchored();
}

float Object::ContentWidth() { return FlowLayout(*this).Width(); }
float Object::ContentHeight(float width) { return FlowLayout(*this).Height(width); }
void Object::PlaceContent(const Rect& area) { FlowLayout(*this).Place(area); }

}  // namespace tarnwick
