/*
 * Keeps the components, timers and routines, and calls them when they are due. A new component
 * waits in unstarted until StartNewComponents puts it into the phase lists. Remove only marks it,
 * and Sweep drops the pointers later, so a list does not shrink under a phase that walks it. A
 * routine's co_await ends in Suspend, which notes on the current entry what ResumeRoutines must
 * wait for.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/scene/Engine.h"
#include "engine/scene/Runtime.h"

namespace tarnwick {
namespace {

// Sixty sixtieths of a second must count as a second.
constexpr double kTimeTolerance = 1e-7;

bool IsDue(double time) { return time <= Time::Now() + kTimeTolerance; }

}  // namespace

void Wait::await_suspend(std::coroutine_handle<> waiting) const {
    Engine::Current().scheduler->Suspend(waiting, *this);
}

void Scheduler::Add(Component& component) {
    all.push_back(&component);
    unstarted.push_back(&component);
    mayHaveStarters = true;
}

void Scheduler::Remove(Component& component) {
    component.Expire();
    component.RefreshRunning();
    anyRemoved = true;
}

void Scheduler::Sweep() {
    routines.remove_if([](const Running& running) { return running.over || !running.owner; });
    if (!std::exchange(anyRemoved, false)) return;
    for (auto* list : {&all, &unstarted, &fixed, &perFrame, &late, &views}) {
        std::erase_if(*list, [](const Component* component) { return component->Expired(); });
    }
}

void Scheduler::StartNewComponents() {
    while (std::exchange(mayHaveStarters, false)) {
        // Start may add components and so reallocate the vector, hence the index and the size read
        // anew. It may also enable one that this pass has skipped, which is why the outer loop
        // runs again while the flag is set.
        for (size_t i = 0; i < unstarted.size(); ++i) {
            Component& component = *unstarted[i];
            if (component.Expired() || !component.enabled || !component.object.IsActiveInHierarchy()) continue;
            component.started = true;
            component.RefreshRunning();
            for (auto* list : {&fixed, &perFrame, &late, &views}) list->push_back(&component);
            component.Start();
        }
        std::erase_if(unstarted, [](const Component* component) { return component->started; });
    }
}

void Scheduler::NotifyPause(bool paused) {
    for (Component* component : std::vector(all)) {
        if (component->running) component->OnApplicationPause(paused);
    }
}

void Scheduler::NotifyQuit() {
    for (Component* component : std::vector(all)) {
        if (component->running) component->OnApplicationQuit();
    }
}

void Scheduler::AddTimer(Component& owner, Action action, double delay, double interval) {
    Push({Time::Now() + delay, 0, owner, owner.timerGeneration, interval, std::move(action)});
}

void Scheduler::Push(Timer timer) {
    // A heap does not keep equal elements in order; this number makes timers due at the same time
    // run in the order they were pushed.
    timer.order = ++timersAdded;
    timers.push_back(std::move(timer));
    std::push_heap(timers.begin(), timers.end(), Timer::Later);
}

void Scheduler::RunTimers() {
    if (Time::Delta() == 0) return;
    while (!timers.empty() && IsDue(timers.front().due)) {
        std::pop_heap(timers.begin(), timers.end(), Timer::Later);
        Timer timer = std::move(timers.back());
        timers.pop_back();
        // Raising the owner's timerGeneration cancels all its earlier timers without a search of
        // the heap.
        if (!timer.owner || timer.owner->timerGeneration != timer.generation) continue;
        timer.action();
        if (timer.interval <= 0) continue;
        // Counted from the due time, not from now, so delays do not add up: a timer due at 1.0
        // with interval 0.5 that runs at 1.02 is next due at 1.5.
        timer.due += timer.interval;
        Push(std::move(timer));
    }
}

RoutineId Scheduler::StartRoutine(Component& owner, Routine routine) {
    const std::coroutine_handle<> handle = routine.handle;
    Running& running = routines.emplace_back(RoutineId{++routinesStarted}, owner, std::move(routine), handle);
    if (running.owner) Resume(running);
    return running.id;
}

void Scheduler::StopRoutine(RoutineId id) {
    // Only marked, since a routine may stop itself while it runs; Sweep destroys it.
    for (Running& running : routines) running.over |= running.id == id;
}

void Scheduler::StopRoutines(const Component& owner) {
    for (Running& running : routines) running.over |= running.owner == &owner;
}

void Scheduler::Suspend(std::coroutine_handle<> waiting, const Wait& wait) {
    current->waiting = waiting;
    current->kind = wait.kind;
    current->due = Time::Now() + wait.seconds;
    // A wait for the frame's end that begins during that end lasts until the next; any other wait outlasts its frame.
    current->pass = wait.kind == Wait::Kind::FrameEnd ? framesEnded : framesBegun;
}

void Scheduler::ResumeRoutines(Wait::Kind kind) {
    const auto pass = kind == Wait::Kind::FrameEnd ? ++framesEnded : framesBegun;
    for (Running& running : routines) {
        if (running.over || !running.owner || running.kind != kind) continue;
        // A NextFrame wait begun in frame 7 has pass 7, so it is due at once but resumes only in
        // frame 8.
        if (running.pass < pass && IsDue(running.due)) Resume(running);
    }
}

void Scheduler::Resume(Running& running) {
    // Routines can start others, so these calls nest and the outer entry must come back
    // afterwards.
    Running* outer = std::exchange(current, &running);
    running.waiting.resume();
    current = outer;
    running.over |= running.routine.handle.done();
}

}  // namespace tarnwick
