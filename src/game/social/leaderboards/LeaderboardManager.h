#pragma once

#include <functional>
#include <string>
#include <vector>

#include "backend/Statistics.h"
#include "engine/scene/Component.h"

namespace tarnwick {

// Owns the table of statistics, and publishes the player's standing in them, a batch at a time.
class LeaderboardManager : public Component, public Single<LeaderboardManager> {
public:
    // One leaderboard.
    struct Statistic {
        // The master id whose entry is the player's own. A guild's entry is its Admin's; empty without one.
        std::string GetOwnerId() const;
        int GetMaxResults() const;
        // What is uploaded, and the figure that an uploaded value stands for.
        int GetValue() const;
        double GetFigure(int value) const;

        std::string statName;
        // The value is this root of the figure, so that large figures fit into 32 bits.
        int statRoot = 1;
        std::function<double()> statValueFunction;
        bool ranksGuilds = false;
    };

    struct Group {
        std::string name;
        std::vector<Statistic> statistics;
    };

    // Starts the uploads; only the first call does anything.
    void Initialize();
    void Upload(const backend::StatisticUpdate& update);
    // The player's own standing in one statistic, now, ahead of reading its list: the batches take a minute and more
    // to reach every statistic, and the player who opens a list wants to find themselves on it.
    void UploadCurrent(const Statistic& statistic);

    const std::vector<Group> groups = CreateStatistics();

private:
    static std::vector<Group> CreateStatistics();
    void UpdateStatistics();

    bool initialized = false;
    // The position, counted through all groups, of the next statistic to upload.
    int updateStep = 0;
};

}  // namespace tarnwick
