/*
 * Provides the statistics and memory readings of the benchmarks, and replaces the global operator
 * new and delete of the whole program to count allocations. The count is kept per thread, so work
 * on other threads does not show in it. The readings come from /proc and the C library's heap
 * figures, which ties this code to Linux.
 */
#include "bench/Measuring.h"

#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "base/Files.h"

namespace {

thread_local long long allocations = 0;

}  // namespace

void* operator new(size_t size) {
    ++allocations;
    // malloc may answer a request for zero bytes with null, which would pass for a lack of memory,
    // so at least one byte is asked for.
    if (void* memory = std::malloc(std::max<size_t>(size, 1))) return memory;
    throw std::bad_alloc();
}

// Out of line, or the compiler takes the pairing of new with free for a mistake.
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept { std::free(memory); }

namespace tarnwick::bench {
namespace {

double StatusMegabytes(std::string_view field) {
    const std::string status = ReadFile("/proc/self/status").value();
    // The number after the field is in kB, so 2048 becomes 2. stod skips the blanks before it and
    // stops at the unit.
    return std::stod(status.substr(status.find(field) + field.size())) / 1024;
}

}  // namespace

double Percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    // The index is rounded down: of 9 samples, a share of 0.5 picks index 4, the middle one. There
    // must be at least one sample.
    return samples[static_cast<size_t>(share * static_cast<double>(samples.size() - 1))];
}

double Mean(const std::vector<double>& samples) {
    return std::reduce(samples.begin(), samples.end()) / static_cast<double>(samples.size());
}

long long Allocations() { return allocations; }

double HeapMemory() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024 * 1024);
}

double ResidentMemory() { return StatusMegabytes("VmRSS:"); }
double PeakMemory() { return StatusMegabytes("VmHWM:"); }

}  // namespace tarnwick::bench
