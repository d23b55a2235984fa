#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/core/content/CombatStyles.h"

namespace tarnwick {

struct Item;

// One row of a drop table. The chance is in percent.
struct PooledItem {
    const Item* item = nullptr;
    float chance = 0;
    float minAmount = 0;
    float maxAmount = 0;
};

// What the battle area makes an enemy from.
struct EnemyTemplate {
    std::string enemyName;
    // The name of the class that gives the enemy its behaviour.
    std::string behaviour;
    std::string sheet;
    CombatStyles::Styles weakAgainst = CombatStyles::Styles::None;
    std::vector<AudioClip> attackSounds;
};

// The roster of a stage, and the tier and hand-made drops of each of its difficulties.
struct EnemyGroup {
    enum class EnemyGroupType { SLAYER_MONSTER, SLAYER_BOSS, GUILD_BOSS };

    struct DifficultyLevel {
        // The slayer tickets that one boss fight costs this player.
        double GetTickets() const;

        int tier = 1;
        std::vector<PooledItem> drops;
    };

    EnemyGroupType enemyGroupType = EnemyGroupType::SLAYER_MONSTER;
    bool noWeakness = false;
    std::vector<EnemyTemplate> enemies;
    std::vector<DifficultyLevel> difficulties;
};

}  // namespace tarnwick
