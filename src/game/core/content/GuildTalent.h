#pragma once

#include <string>

#include "engine/graphics/Sprite.h"

namespace tarnwick {

// A bonus for every member of a guild, bought with the points that guild levels give.
struct GuildTalent {
    // Ids, which are also positions in the guild's list of ranks
    static constexpr int EnergyCap = 0;
    static constexpr int BossGuardChance = 1;
    static constexpr int BossGuardTime = 2;

    int GetPrice() const { return 1; }
    // The guild has spent the points that unlock it.
    bool CanPurchase() const;

    std::string name;
    int id = 0;
    std::string description;
    Sprite sprite;
    int maxRank = 0;
    int requiredPoints = 0;
};

}  // namespace tarnwick
