/*
 * Ties a component to the running engine: its routines and timed calls go to the engine's
 * scheduler, and templates and colours come from the engine's library. Construction takes the
 * object and the attributes from the SceneBuilder at work, so it relies on a build being under
 * way.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Engine.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/Scheduler.h"

namespace tarnwick {
namespace {

Scheduler& TheScheduler() { return *Engine::Current().scheduler; }

}  // namespace

Component::Component() : object(*SceneBuilder::UnderConstruction().object) {}

Attributes& Component::OwnAttributes() const { return *SceneBuilder::UnderConstruction().attributes; }

void Component::SetEnabled(bool value) {
    enabled = value;
    RefreshRunning();
}

void Component::RefreshRunning() {
    // Both flags are worked out afresh, so this must run after a change to anything they are built
    // from. An able component that has not started stays out of them and is announced to the
    // scheduler instead.
    const bool able = enabled && !Expired() && object.IsActiveInHierarchy();
    running = able && started;
    runningOnShow = running && object.IsShown();
    if (able && !started) TheScheduler().mayHaveStarters = true;
}

void Component::ReportActivity() {
    if (!awake || Expired() || reportedActive == object.IsActiveInHierarchy()) return;
    // Flipped before the call, so that a handler which leads back here does not get the same news
    // twice.
    reportedActive = !reportedActive;
    reportedActive ? OnEnable() : OnDisable();
}

RoutineId Component::StartRoutine(Routine routine) { return TheScheduler().StartRoutine(*this, std::move(routine)); }
void Component::StopRoutine(RoutineId routine) { TheScheduler().StopRoutine(routine); }
void Component::StopAllRoutines() { TheScheduler().StopRoutines(*this); }

void Component::Schedule(Action action, double delay, double interval) {
    TheScheduler().AddTimer(*this, std::move(action), delay, interval);
}

Object& Instantiate(std::string_view name, Object& parent, Overrides overrides) {
    return SceneBuilder(*Engine::Current().library).Instantiate(name, parent, overrides);
}

Object& SceneRoot() { return Engine::Current().Root(); }

Color NamedColor(std::string_view name) {
    const auto color = Engine::Current().library->FindColor(name);
    if (!color) throw SceneError("No scene file names the colour " + std::string(name));
    return *color;
}

}  // namespace tarnwick
