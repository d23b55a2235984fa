#pragma once

#include <string>
#include <vector>

#include "base/SerializedDictionary.h"
#include "engine/graphics/Color.h"

namespace tarnwick {

// The errand that one mission slot offers to the player's pets.
struct Mission {
    // A refreshing mission can be sent like a ready one, but costs platinum to refresh again.
    enum class MissionState { Ready, Waiting, Refreshing, Finished };

    static constexpr int kMaxMissions = 10;
    // In seconds: how long a mission stays refreshing.
    static constexpr double kRefreshTime = 30 * 60;
    static constexpr int kCertain = 100;

    Mission() = default;
    // Draws a new mission for the slot.
    explicit Mission(int id);

    // Whether a draw could have made it, since a stored row may hold anything.
    bool CouldHaveBeenDrawn() const;
    bool CanBeSent() const { return missionState == MissionState::Ready || missionState == MissionState::Refreshing; }
    int GetHours() const;
    // In percent, and past 100 for more than the required score.
    int GetSuccessChance(int score) const;
    int GetSuccessChance() const { return GetSuccessChance(missionCurrentScore); }
    // The runestones among its rewards name it.
    std::string GetName() const;
    Color GetColor() const;

    // Seconds left, and seconds since the start; both are 0 for a mission that has no start time.
    double GetTimeSpan() const;
    double GetActiveTime() const;
    // In platinum.
    int GetPriceToRefresh() const;
    int GetPriceToRush() const;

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

    // The draws of a new mission.
    static int GetRandomRank();
    static int GetRandomSlots();
    // In minutes: a whole number of hours.
    static int GetRandomLength();
    int GetRequiredScore() const { return 2 * missionRank * missionSlots; }

private:
    StringDoubleDictionary GetRandomRewards() const;
    // What the main rewards add up to.
    double GetRewardCount() const;
};

}  // namespace tarnwick
