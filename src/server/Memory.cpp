#include "server/Memory.h"

#include <malloc.h>

namespace tarnwick::server {
namespace {

// A few arenas keep threads from queueing for one lock; more would only spread what is freed over more free lists.
constexpr int kArenas = 4;

size_t FreeBytes() {
    const struct mallinfo2 heap = mallinfo2();
    return heap.fordblks;
}

}  // namespace

void MemoryKeeper::ShareArenas() { mallopt(M_ARENA_MAX, kArenas); }

size_t MemoryKeeper::GiveBack() {
    const size_t free = FreeBytes();
    malloc_trim(0);
    return free;
}

MemoryKeeper::MemoryKeeper() {
    looker = std::thread([this] {
        std::unique_lock lock(mutex);
        while (!wake.wait_for(lock, kPeriod, [this] { return stopping; })) {
            if (FreeBytes() > kFreeBytesKept) GiveBack();
        }
    });
}

MemoryKeeper::~MemoryKeeper() {
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    looker.join();
}

}  // namespace tarnwick::server
