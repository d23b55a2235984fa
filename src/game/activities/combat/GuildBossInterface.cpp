/*
 * Runs the guild boss's clock while the fight screen is up. ShowInterface resets and starts or
 * stops it, and Update counts only while a living boss is present.
 */
#include "game/activities/combat/GuildBossInterface.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/scene/Runtime.h"
#include "game/activities/combat/BattleArea.h"
#include "game/activities/combat/CombatManager.h"
#include "game/activities/enemies/Enemy.h"
#include "game/ui/feedback/Durations.h"

namespace tarnwick {
REGISTER_COMPONENT(GuildBossInterface);

void GuildBossInterface::ShowInterface(bool state) {
    CombatInterface::ShowInterface(state);
    activeTime = 0;
    fighting = state;
}

std::string GuildBossInterface::NameLine(std::string_view enemyName, std::string_view defence) const {
    return fmt::format("{} (Level {})\nDefence: {}%", enemyName, selectedBossLevel, defence);
}

void GuildBossInterface::Update() {
    const Enemy* boss = BattleArea::instance->activeMonster;
    if (!fighting || !boss || !boss->IsAlive()) return;
    activeTime += Time::Delta();
    // Whole seconds, cut off rather than rounded: after 59.5 seconds this is 0, so the fight ends
    // as the clock first shows zero.
    const double left = std::trunc(fightTime - activeTime);
    bossTimer.SetValue(static_cast<float>(1 - activeTime / fightTime));
    bossTimerText.SetText(Durations::Clock(left));
    if (left > 0) return;
    // Cleared before the call, so that later updates do not end the same fight again.
    fighting = false;
    CombatManager::instance->HandleCombatEnd(false);
}

}  // namespace tarnwick
