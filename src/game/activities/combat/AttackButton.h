#pragma once

#include "engine/widgets/Widgets.h"

namespace tarnwick {

// Turns taps on the battle scene, and the ticks of the auto-tapper, into at most one attack a second.
class AttackButton : public Component, public Single<AttackButton> {
public:
    void StartAutoTapper() { StartRoutine(AutoTap()); }
    void StopAutoTapper() { StopAllRoutines(); }

private:
    // The least time between two attacks of the hero.
    static constexpr double timeBetweenAttacks = 1;
    // How often the auto-tapper tries, so that it attacks soon after each allowance.
    static constexpr double autoTapperTime = 0.1;

    void Awake() override;
    void AttackMonsters();
    Routine AutoTap();

    // When the last attack was made, in game time.
    double startTime = 0;
};

}  // namespace tarnwick
