#pragma once

#include <string>
#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/scene/Single.h"
#include "game/core/content/Definitions.h"
#include "game/core/content/EnemyGroup.h"

namespace tarnwick {

class ItemDatabase;

// What one stage card shows and whom it leads to.
struct Stage {
    std::string stageId;
    std::string stageName;
    Sprite stageIcon;
    // The folder of the backdrop's layers.
    std::string backdrop;
    int stageTier = 1;
    bool spawnMonstersInOrder = false;
    int autoTapperPrice = 0;
    EnemyGroup enemyGroup;
};

// Owns the stages of assets/content/Stages/ and shares them read-only.
class StageDatabase : public Single<StageDatabase> {
public:
    explicit StageDatabase(const ItemDatabase& items);

    // Null when nothing matches.
    const Stage* GetStageById(const std::string& id) const;

    std::vector<const Stage*> stageList;

private:
    Definitions<Stage> stages;
};

}  // namespace tarnwick
