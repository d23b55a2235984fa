#pragma once

#include <coroutine>
#include <utility>

namespace tarnwick {

// What a routine waits for: co_await Seconds(1.5), co_await NextFrame() or co_await EndOfFrame().
struct Wait {
    enum class Kind { GameTime, FrameEnd };

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> waiting) const;
    void await_resume() const {}

    Kind kind;
    double seconds = 0;
};

// Game time: the wait stands still while the time scale is 0.
inline Wait Seconds(double seconds) { return {Wait::Kind::GameTime, seconds}; }
inline Wait NextFrame() { return Seconds(0); }
inline Wait EndOfFrame() { return {Wait::Kind::FrameEnd}; }

// The result of a member function that can wait. Hand it to Component::StartRoutine, or co_await it in another
// routine. Such a function takes its arguments by value.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        struct ResumeCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> finished) const noexcept {
                return finished.promise().caller;
            }
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        ResumeCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() const { throw; }

        std::coroutine_handle<> caller = std::noop_coroutine();
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    ~Routine() {
        if (handle) handle.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const {
        handle.promise().caller = caller;
        return handle;
    }
    void await_resume() const {}

private:
    friend class Scheduler;
    explicit Routine(std::coroutine_handle<promise_type> handle) : handle(handle) {}

    std::coroutine_handle<promise_type> handle;
};

// Names one started routine. The default names none.
enum class RoutineId : unsigned long long {};

}  // namespace tarnwick
