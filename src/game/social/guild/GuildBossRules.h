#pragma once

#include "base/Numbers.h"

namespace tarnwick {

// The level at which the guild's boss is fought: in full at difficulty 0, at half at 1 and at a tenth at 2.
inline int GuildBossLevelAt(int guildBossLevel, int difficulty) {
    const float share = difficulty == 1 ? 0.5f : difficulty == 2 ? 0.1f : 1;
    return RoundToInt(static_cast<float>(guildBossLevel) * share);
}

}  // namespace tarnwick
