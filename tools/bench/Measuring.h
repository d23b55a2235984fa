#pragma once

#include <chrono>
#include <vector>

namespace tarnwick::bench {

template <class Work>
double Milliseconds(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The sample below which that share of them lies.
double Percentile(std::vector<double> samples, double share);
double Mean(const std::vector<double>& samples);

// How often this thread has called operator new.
long long Allocations();

// In megabytes: what is allocated now, what the process holds now, and the most that it has held.
double HeapMemory();
double ResidentMemory();
double PeakMemory();

}  // namespace tarnwick::bench
