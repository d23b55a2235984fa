#pragma once

#include <cstdint>

// The game's shared random source. The host seeds it, so a run with one seed repeats exactly. Main thread only.
namespace tarnwick::Random {

void Seed(uint64_t seed);

// A whole number from `min` up to, but not including, `max`; `min` when that range is empty.
int Range(int min, int max);

// A number from `min` to `max`, both included.
float Range(float min, float max);

// One element of a list that is not empty.
template <class List>
decltype(auto) Pick(const List& list) {
    return list[Range(0, static_cast<int>(list.size()))];
}

// The same, and removes it from the list.
template <class List>
auto Take(List& list) {
    const auto pick = list.begin() + Range(0, static_cast<int>(list.size()));
    auto taken = *pick;
    list.erase(pick);
    return taken;
}

}  // namespace tarnwick::Random
