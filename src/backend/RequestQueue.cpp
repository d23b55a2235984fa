/*
 * Passes requests from the main thread to a worker and their replies back, both first in, first
 * out. Replies carry no mark of their request: the front reply belongs to the front callback,
 * which holds only while both queues keep their order. Callbacks run inside Deliver, on the thread
 * that calls it.
 */
#include "backend/RequestQueue.h"

namespace tarnwick::backend {
namespace {

constexpr std::chrono::seconds kPatienceWhileDown{5};

}  // namespace

// The worker is the last member, so all that Work touches is built before the thread starts.
RequestQueue::RequestQueue(std::unique_ptr<Transport> transport)
    : transport(std::move(transport)), worker(&RequestQueue::Work, this) {}

RequestQueue::~RequestQueue() {
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    changed.notify_all();
    // Cuts short a request under way, which join would otherwise sit out. Requests still waiting
    // are dropped and their callbacks never run.
    transport->Interrupt();
    worker.join();
}

void RequestQueue::Push(WireRequest request, OnReply onReply) {
    callbacks.push_back(std::move(onReply));
    {
        const std::lock_guard lock(mutex);
        waiting.push_back({std::move(request), Clock::now()});
    }
    changed.notify_all();
}

void RequestQueue::WaitUntilAnswered() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return replies.size() == callbacks.size(); });
}

bool RequestQueue::WaitUntilAnswered(double seconds) {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, std::chrono::duration<double>(seconds),
                            [this] { return replies.size() == callbacks.size(); });
}

void RequestQueue::Deliver() {
    std::unique_lock lock(mutex);
    // Counted first, so that the answer to a request that a callback sends never comes in the same frame.
    for (size_t due = replies.size(); due > 0 && !replies.empty(); --due) {
        const WireReply reply = std::move(replies.front());
        replies.pop_front();
        // A callback may call Push, which takes this same mutex and would deadlock if it were
        // still held.
        lock.unlock();
        RunNextCallback(reply);
        lock.lock();
    }
}

void RequestQueue::RunNextCallback(const WireReply& reply) {
    const OnReply onReply = std::move(callbacks.front());
    // Removed before it runs, so that a callback that waits for answers finds the two counts in
    // step.
    callbacks.pop_front();
    onReply(reply);
}

void RequestQueue::Work() {
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [this] { return stopping || !waiting.empty(); });
        if (stopping) return;
        const Waiting next = std::move(waiting.front());
        waiting.pop_front();
        lock.unlock();
        WireReply reply = Exchange(next);
        lock.lock();
        replies.push_back(std::move(reply));
        changed.notify_all();
    }
}

// If the first of two requests pushed together fails after 10 seconds, the second has waited
// longer than 5 and fails at once. One pushed 3 seconds ago is still tried, and an answer to it
// marks the line as up again.
WireReply RequestQueue::Exchange(const Waiting& next) {
    // Otherwise each request behind one that timed out would take the whole time limit again.
    if (lineIsDown && Clock::now() - next.since > kPatienceWhileDown) return {};
    WireReply reply = transport->Exchange(next.request);
    lineIsDown = reply.status == 0;
    return reply;
}

}  // namespace tarnwick::backend
