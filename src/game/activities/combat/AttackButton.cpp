/*
 * Feeds presses and a repeating routine into the same AttackMonsters, which drops an attempt when
 * there is no monster, health, style or enough time since the last attack.
 */
#include "game/activities/combat/AttackButton.h"

#include "engine/scene/Runtime.h"
#include "game/activities/combat/BattleArea.h"
#include "game/activities/combat/CombatManager.h"
#include "game/core/player/PlayerManager.h"

namespace tarnwick {
REGISTER_COMPONENT(AttackButton);

void AttackButton::Awake() {
    Widget<Button>().OnPress(this, [this](bool down) {
        if (down) AttackMonsters();
    });
}

void AttackButton::AttackMonsters() {
    PlayerManager& hero = *PlayerManager::instance;
    if (!BattleArea::instance->activeMonster || hero.player.currentHp <= 0) return;
    if (CombatManager::instance->playerStyle == CombatStyles::Styles::None) return;
    if (Time::Now() <= startTime + timeBetweenAttacks) return;
    // Refused attempts leave this alone, so trying every 0.1 seconds does not push the next attack
    // back.
    startTime = Time::Now();
    hero.DoDamage();
}

Routine AttackButton::AutoTap() {
    while (true) {
        AttackMonsters();
        co_await Seconds(autoTapperTime);
    }
}

}  // namespace tarnwick
