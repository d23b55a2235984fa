#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "backend/Transport.h"

namespace tarnwick::backend {

// The client's thread: it carries requests over a transport in order, and holds the replies for the main thread.
class RequestQueue {
public:
    using OnReply = std::function<void(const WireReply&)>;

    explicit RequestQueue(std::unique_ptr<Transport> transport);
    ~RequestQueue();

    void Push(WireRequest request, OnReply onReply);
    void WaitUntilAnswered();
    bool WaitUntilAnswered(double seconds);
    void Deliver();

private:
    using Clock = std::chrono::steady_clock;

    struct Waiting {
        WireRequest request;
        Clock::time_point since;
    };

    void RunNextCallback(const WireReply& reply);
    void Work();
    WireReply Exchange(const Waiting& next);

    std::unique_ptr<Transport> transport;
    // Main thread only, so that what a callback holds is never released on the worker.
    std::deque<OnReply> callbacks;
    // Worker only.
    bool lineIsDown = false;

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Waiting> waiting;
    std::deque<WireReply> replies;
    bool stopping = false;

    std::thread worker;
};

}  // namespace tarnwick::backend
