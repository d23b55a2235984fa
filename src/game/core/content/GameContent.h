#pragma once

#include "game/core/content/ItemDatabase.h"
#include "game/core/content/PetDatabase.h"
#include "game/core/content/StageDatabase.h"
#include "game/core/startup/CloudVariablesManager.h"

namespace tarnwick {

// Loads every content table, in the order in which they refer to each other. While it lives, each is reached through
// its `instance`. Throws ContentError at the first mistake in the files.
struct GameContent {
    GameContent() { items.LoadShopItems(pets); }

    CloudVariablesManager cloud;
    ItemDatabase items;
    PetDatabase pets{items};
    StageDatabase stages{items};
};

}  // namespace tarnwick
