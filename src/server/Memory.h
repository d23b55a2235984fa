#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace tarnwick::server {

// The C allocator keeps what a burst of requests freed in its own free lists, one set for each arena, and gives the
// system back only what lies at the very end of a heap: after a flood the server would go on holding its peak. This
// hands the free pages back while the server runs.
class MemoryKeeper {
public:
    // How often it looks, and how much the allocator may keep free before it is made to give it back.
    static constexpr std::chrono::milliseconds kPeriod{1000};
    static constexpr size_t kFreeBytesKept = 8 << 20;

    // Caps the allocator's arenas, so that threads share free memory rather than each keeping its own. Call it before
    // any thread is started.
    static void ShareArenas();

    // Gives the free pages back at once, and tells how many bytes the allocator held free before.
    static size_t GiveBack();

    MemoryKeeper();
    ~MemoryKeeper();

private:
    std::mutex mutex;
    std::condition_variable wake;
    bool stopping = false;
    std::thread looker;
};

}  // namespace tarnwick::server
