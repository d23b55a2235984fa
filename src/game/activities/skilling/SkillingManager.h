#pragma once

#include <optional>

// The pool of workers that the tools earn: ten for each rung of a ladder of tool levels, which doubles from 1,000.
namespace tarnwick::SkillingManager {

inline constexpr double kFirstWorkerLevel = 1000;

// The tool level from which nodes of that tier take workers.
double GetLevelToUnlockWorkers(int tier);
int GetWorkersFromToolLevel(double level);
// Nothing at the top of the ladder.
std::optional<double> GetNextWorkerUnlockLevel(double level);

int GetTotalWorkers();
// Negative when tool levels have fallen below what is assigned.
int GetAvailableWorkers();

}  // namespace tarnwick::SkillingManager
