#include <gmock/gmock.h>
#include <cstdlib>

#include <cstring>
#include <thread>

#include "base/Files.h"
#include "server/Memory.h"

namespace tarnwick::server {
namespace {

using namespace std::chrono_literals;

double ResidentMegabytes() {
    const std::string status = ReadFile("/proc/self/status").value();
    return std::stod(status.substr(status.find("VmRSS:") + 6)) / 1024;
}

// Memory freed on many threads sits in the allocator's free lists, behind blocks still in use, until it is given
// back.
TEST(ServerMemory, WhatABurstFreedGoesBackToTheSystem) {
    constexpr int kThreads = 8;
    constexpr size_t kBlocks = 32'000;
    const double before = ResidentMegabytes();
    std::vector<std::vector<void*>> kept(kThreads);
    {
        std::vector<std::jthread> threads;
        for (auto& blocks : kept) {
            threads.emplace_back([&blocks] {
                // Each thread frees all but its last block, which keeps the free ones from the end of the heap.
                std::vector<void*> all;
                for (size_t block = 0; block < kBlocks; ++block) all.push_back(std::memset(std::malloc(1000), 1, 1000));
                blocks.push_back(all.back());
                all.pop_back();
                for (void* block : all) std::free(block);
            });
        }
    }
    const double freed = ResidentMegabytes();
    ASSERT_GT(freed - before, 200);
    {
        const MemoryKeeper keeper;
        for (int wait = 0; wait < 50 && ResidentMegabytes() - before > 32; ++wait) std::this_thread::sleep_for(100ms);
    }
    EXPECT_LT(ResidentMegabytes() - before, 32) << "freed " << freed - before << " MB";
    for (const auto& blocks : kept)
        for (void* block : blocks) std::free(block);
}

}  // namespace
}  // namespace tarnwick::server
