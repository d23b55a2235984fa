#include "base/Random.h"

namespace tarnwick::Random {
namespace {

uint64_t state = 0;

// SplitMix64. The standard library's distributions differ between platforms, so the ranges are our own too.
uint64_t Next() {
    uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

}  // namespace

void Seed(uint64_t seed) { state = seed; }

int Range(int min, int max) {
    if (max <= min) return min;
    const auto count = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % count));
}

float Range(float min, float max) {
    const double share = static_cast<double>(Next() >> 32) / UINT32_MAX;
    return static_cast<float>(min + (static_cast<double>(max) - min) * share);
}

}  // namespace tarnwick::Random
