#pragma once

#include <string>
#include <vector>

#include "engine/graphics/Color.h"
#include "engine/graphics/Sprite.h"

namespace tarnwick {

// A long-term goal of five levels. It watches one statistic, and each level pays platinum.
struct Achievement {
    enum class Kind {
        AcquireGold,
        CompleteMissions,
        EatFood,
        EquipGear,
        KillBosses,
        KillMonsters,
        LevelSkills,
        LevelTools,
        ObtainPearls,
        SellItems
    };

    static constexpr int kLevels = 5;

    // Reads assets/content/Achievements.toml.
    static std::vector<Achievement> LoadAll();

    // How many levels have been claimed.
    int GetCurrentLevel() const;
    // The statistic, as it counts towards the step that follows that many claimed levels.
    double GetCurrentProgress(int level) const;
    // Pays the next level when it has been reached. Gives the platinum paid.
    int Claim() const;

    std::string achievementId;
    std::string achievementName;
    std::string description;
    Kind kind = Kind::AcquireGold;
    Sprite sprite;
    Color color;
    std::vector<double> progressSteps;
    std::vector<double> rewards;
};

}  // namespace tarnwick
