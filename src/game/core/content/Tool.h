#pragma once

#include <string>

#include "engine/graphics/Sprite.h"
#include "game/core/content/SkillsList.h"

namespace tarnwick {

// The tool of one skill. Its level is the player's, so it is kept in the record alone, under `toolId`.
struct Tool {
    std::string name;
    std::string toolId;
    SkillsList::Skills skill = SkillsList::Skills::None;
    Sprite sprite;
};

}  // namespace tarnwick
