#pragma once

#include <string>
#include <string_view>

#include "game/activities/combat/CombatInterface.h"

namespace tarnwick {

// The fight screen of the guild boss, with the timer that ends the fight as a win.
class GuildBossInterface : public CombatInterface, public Single<GuildBossInterface> {
public:
    void ShowInterface(bool state) override;
    // The boss's line on the enemy card.
    std::string NameLine(std::string_view enemyName, std::string_view defence) const;

    // The guild boss's card sets these as it starts the fight. The guild's boss may have changed by its end.
    int bossLevel = 0;
    int selectedBossLevel = 0;
    int selectedBossDifficulty = 0;

private:
    // Seconds that a member may fight the boss.
    static constexpr double fightTime = 60;

    void Update() override;

    Slider& bossTimer = Widget<Slider>("bossTimer");
    Text& bossTimerText = Widget<Text>("bossTimerText");

    double activeTime = 0;
    bool fighting = false;
};

}  // namespace tarnwick
