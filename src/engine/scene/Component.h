#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/scene/Attributes.h"
#include "engine/scene/Event.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Single.h"

namespace tarnwick {

using Action = std::function<void()>;

// Behaviour attached to an object. Its routines, timed calls, listeners and bound callbacks end with it.
//
// A component is constructed once its object's children and their components exist, so its member initialisers may
// call Widget and Setting. Anything outside its own subtree is ready only from Awake on.
class Component : public Tracked {
public:
    Component();
    virtual ~Component() = default;

    // A disabled component gets no per-frame calls.
    void SetEnabled(bool value);
    void StopRoutine(RoutineId routine);
    void StopAllRoutines();

    Object& object;

protected:
    // The widget, or the component on the object, with that id in this subtree. A missing one stops the load.
    template <class T>
    T& Widget(std::string_view id) const {
        return object.Widget<T>(id);
    }

    // The first of its kind in this subtree, the component's own object included.
    template <class T>
    T& Widget() const {
        T* found = object.FindFirst<T>();
        if (!found) object.Fail("a component lacks a widget that it needs");
        return *found;
    }

    // Null when there is no object with that id.
    template <class T>
    T* OptionalWidget(std::string_view id) const {
        return object.Find(id) ? &Widget<T>(id) : nullptr;
    }

    // An attribute of the component's element. Only while the component is being constructed.
    template <class T>
    T Setting(std::string_view name, T fallback = {}) const {
        OwnAttributes().Read(name, fallback);
        return fallback;
    }

    // Runs the routine up to its first wait. Routines and timed calls go on while the object is inactive.
    RoutineId StartRoutine(Routine routine);

    // These run on game time. A handler is a member function, or any other callable.
    template <class Handler>
    void Invoke(Handler handler, double delay) {
        Schedule(Bind(handler), delay, 0);
    }
    template <class Handler>
    void InvokeRepeating(Handler handler, double delay, double interval) {
        Schedule(Bind(handler), delay, interval);
    }
    // Cancels every timed call of this component.
    void CancelInvoke() { ++timerGeneration; }

    // Makes a callback, for the backend or a prompt, that does nothing once this component is gone.
    template <class Handler>
    auto Bind(Handler handler) {
        return [self = Weak<Component>(this), handler](auto&&... arguments) {
            if (self) CallHandler(OwnerOf(self.Get(), handler), handler, arguments...);
        };
    }

private:
    friend class Object;
    friend class SceneBuilder;
    friend class Scheduler;

    // Once, when the whole scene or template instance has been built; parents first, active or not.
    virtual void Awake() {}
    // Once, before the first per-frame call.
    virtual void Start() {}
    // When the object becomes active, or inactive, in the hierarchy.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // In this order in each frame. The fixed step runs 50 times a second of game time.
    virtual void FixedUpdate() { unusedPhases |= kFixedUpdate; }
    virtual void Update() { unusedPhases |= kUpdate; }
    virtual void LateUpdate() { unusedPhases |= kLateUpdate; }
    // Only while the object is shown: the place for work that merely rewrites widgets.
    virtual void UpdateView() { unusedPhases |= kUpdateView; }
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    template <class Owner, class Member>
    static Owner* OwnerOf(Component* self, Member Owner::*) {
        return static_cast<Owner*>(self);
    }
    template <class Callable>
    static Component* OwnerOf(Component* self, const Callable&) {
        return self;
    }

    Attributes& OwnAttributes() const;
    void Schedule(Action action, double delay, double interval);
    void RefreshRunning();
    // Calls OnEnable or OnDisable when the object's activity is not what the component last heard.
    void ReportActivity();

    // A call that is not overridden says so the first time, and the scheduler stops making it.
    enum Phase { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4, kUpdateView = 8 };
    unsigned char unusedPhases = 0;
    bool enabled = true;
    bool awake = false;
    bool reportedActive = false;
    bool started = false;
    bool running = false;
    bool runningOnShow = false;
    int timerGeneration = 0;
};

template <class T>
std::unique_ptr<Component> MakeComponent() {
    return std::make_unique<T>();
}

using ComponentFactory = std::unique_ptr<Component> (*)();
bool RegisterComponent(std::string_view name, ComponentFactory factory);

// Lets scene files attach the class by name. Goes in the class's source file.
#define REGISTER_COMPONENT(Class) static const bool kRegistered##Class = RegisterComponent(#Class, MakeComponent<Class>)

// Builds the template of that name as the last child of `parent`, and wakes its components. `overrides` are further
// attributes or parameters, as if they stood on the element.
using Overrides = std::initializer_list<std::pair<std::string_view, std::string_view>>;
Object& Instantiate(std::string_view name, Object& parent, Overrides overrides = {});

// The same, giving the instance's first widget or component of that kind.
template <class T>
T& Instantiate(std::string_view name, Object& parent, Overrides overrides = {}) {
    Object& instance = Instantiate(name, parent, overrides);
    T* found = instance.FindFirst<T>();
    if (!found) instance.Fail("the template lacks the component that was asked for");
    return *found;
}

Object& SceneRoot();

// A colour that the scene files name.
Color NamedColor(std::string_view name);

}  // namespace tarnwick
