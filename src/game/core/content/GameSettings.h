#pragma once

#include "game/core/content/Formulas.h"

namespace tarnwick {

// The values of assets/content/Settings.toml, which are fixed for a build.
struct GameSettings {
    struct Season {
        Formulas::Month eventMonth = Formulas::Month::None;
        Formulas::Month shopMonth = Formulas::Month::None;
    };

    // Read at the first call; throws ContentError for a mistake in the file.
    static const GameSettings& Get();

    double maxSkillLevel = 0;
    double maxToolLevel = 0;
    double maxPrestigePearls = 0;
    double maxPlayerLevel = 0;

    Season halloween;
    Season christmas;
    Season valentines;
    Season easter;

    int lastStep = 0;
    int maxMembers = 0;
};

}  // namespace tarnwick
