/*
 * Builds five bosses from one template that differ in effect and in seconds between draws. Each
 * pass of the routine waits out one weakness, ends the phase if there was one, and draws the next.
 */
#include "game/activities/enemies/BossMonster.h"

namespace tarnwick {

// Draws another weakness every few seconds, and has its effect whenever the draw is none.
template <BossMonster::Effect effect, int weaknessChangeRate>
class CyclingBoss : public BossMonster {
    void OnCreated() override {
        // Repeats are allowed in this first draw, so the weakness from the template isn't ruled
        // out.
        SetRandomWeakness(true, true, 0);
        StartRoutine(ChangeWeakness());
    }

    Routine ChangeWeakness() {
        while (true) {
            const Weak<Object> aura = weakAgainst == Styles::None ? BeginPhase(effect) : nullptr;
            co_await Seconds(weaknessChangeRate);
            EndPhase(aura);
            // Repeats are barred here, so a phase is followed by a real weakness and two phases
            // can't run back to back.
            SetRandomWeakness(true, false, 0);
        }
    }
};

using EarthGiant = CyclingBoss<BossMonster::Effect::Shield, 3>;
using FlameKnight = CyclingBoss<BossMonster::Effect::Reflect, 3>;
using StormBeast = CyclingBoss<BossMonster::Effect::Leech, 3>;
using WaterWitch = CyclingBoss<BossMonster::Effect::Heal, 3>;
using ThePumpking = CyclingBoss<BossMonster::Effect::Heal, 5>;

REGISTER_COMPONENT(EarthGiant);
REGISTER_COMPONENT(FlameKnight);
REGISTER_COMPONENT(StormBeast);
REGISTER_COMPONENT(WaterWitch);
REGISTER_COMPONENT(ThePumpking);

}  // namespace tarnwick
