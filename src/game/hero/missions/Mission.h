#pragma once

#include <string>
#include <vector>

#include "base/SerializedDictionary.h"

namespace tarnwick {

// The errand that one mission slot offers to the player's pets.
struct Mission {
    enum class MissionState { Ready, Waiting, Refreshing, Finished };

    static constexpr int kMaxMissions = 10;

    Mission() = default;
    // Draws a new mission for the slot.
    explicit Mission(int id);

    // Seconds left; 0 for a mission that has no start time.
    double GetTimeSpan() const;

    int missionId = 0;
    int missionRank = 0;
    int missionSlots = 0;
    // In minutes.
    int missionLength = 0;
    int missionRequiredScore = 0;
    int missionCurrentScore = 0;
    std::string missionStartTime;
    MissionState missionState = MissionState::Ready;
    std::vector<std::string> missionPets;
    StringDoubleDictionary missionRewards;
};

}  // namespace tarnwick
