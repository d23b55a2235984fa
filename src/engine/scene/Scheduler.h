#pragma once

#include <list>
#include <vector>

#include "engine/scene/Component.h"

namespace tarnwick {

// Makes the components' calls: the per-frame phases, the timed calls and the routines.
class Scheduler {
public:
    void Add(Component& component);
    void Remove(Component& component);
    // Lets go of all that belongs to destroyed components. Must come before their memory is freed.
    void Sweep();

    void BeginFrame() { ++framesBegun; }
    void StartNewComponents();
    void FixedUpdate() { Run<&Component::FixedUpdate, &Component::running>(fixed, Component::kFixedUpdate); }
    void Update() { Run<&Component::Update, &Component::running>(perFrame, Component::kUpdate); }
    void LateUpdate() { Run<&Component::LateUpdate, &Component::running>(late, Component::kLateUpdate); }
    void UpdateViews() { Run<&Component::UpdateView, &Component::runningOnShow>(views, Component::kUpdateView); }
    void NotifyPause(bool paused);
    void NotifyQuit();

    void AddTimer(Component& owner, Action action, double delay, double interval);
    void RunTimers();

    RoutineId StartRoutine(Component& owner, Routine routine);
    void StopRoutine(RoutineId id);
    void StopRoutines(const Component& owner);
    // Records what the routine that is running now waits for.
    void Suspend(std::coroutine_handle<> waiting, const Wait& wait);
    void ResumeRoutines(Wait::Kind kind);

    // Set when a component that has not started may have become able to.
    bool mayHaveStarters = false;

private:
    struct Timer {
        double due;
        unsigned long long order;
        Weak<Component> owner;
        int generation;
        double interval;
        Action action;

        static bool Later(const Timer& a, const Timer& b) { return a.due != b.due ? a.due > b.due : a.order > b.order; }
    };

    struct Running {
        RoutineId id;
        Weak<Component> owner;
        Routine routine;
        // The innermost routine, which is the one that waits.
        std::coroutine_handle<> waiting;
        Wait::Kind kind = Wait::Kind::GameTime;
        double due = 0;
        // How many frames had begun, or ended, when it began to wait.
        unsigned long long pass = 0;
        bool over = false;
    };

    template <void (Component::*call)(), bool Component::*gate>
    static void Run(std::vector<Component*>& list, Component::Phase phase) {
        bool anyUnused = false;
        for (size_t i = 0, count = list.size(); i < count; ++i) {
            Component& component = *list[i];
            if (!(component.*gate)) continue;
            (component.*call)();
            anyUnused |= component.unusedPhases & phase;
        }
        if (anyUnused) std::erase_if(list, [=](const Component* each) { return each->unusedPhases & phase; });
    }

    void Push(Timer timer);
    void Resume(Running& running);

    std::vector<Component*> all, unstarted, fixed, perFrame, late, views;
    bool anyRemoved = false;

    std::vector<Timer> timers;
    unsigned long long timersAdded = 0;

    std::list<Running> routines;
    Running* current = nullptr;
    unsigned long long routinesStarted = 0;
    unsigned long long framesBegun = 0;
    unsigned long long framesEnded = 0;
};

}  // namespace tarnwick
