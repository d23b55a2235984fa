#include <vector>

#include "game/activities/enemies/BossMonster.h"

namespace tarnwick {

// Has its effect for a few seconds each time that its wounds first pass a mark.
class ThresholdBoss : public BossMonster {
protected:
    // The marks are shares of its hit points lost, in rising order.
    ThresholdBoss(Effect effect, double phaseTime, std::vector<double> marks)
        : effect(effect), phaseTime(phaseTime), marks(std::move(marks)) {}

    bool HasLost(double share) const { return currentHp <= maxHp - maxHp * share; }

private:
    virtual void OnLastPhase() {}

    void Update() override {
        while (IsAlive() && phasesBegun < marks.size() && HasLost(marks[phasesBegun])) {
            StartRoutine(RunPhase());
            if (++phasesBegun == marks.size()) OnLastPhase();
        }
    }

    Routine RunPhase() {
        const Weak<Object> aura = BeginPhase(effect);
        co_await Seconds(phaseTime);
        EndPhase(aura);
    }

    const Effect effect;
    const double phaseTime;
    const std::vector<double> marks;
    size_t phasesBegun = 0;
};

// Also moves its weakness among the three styles, until it is nearly dead.
class DuellingBoss : public ThresholdBoss {
protected:
    static constexpr double kNearlyDead = 0.9;

    DuellingBoss(Effect effect, std::vector<double> marks) : ThresholdBoss(effect, 3, std::move(marks)) {}

private:
    static constexpr double kWeaknessChangeRate = 5;

    void OnCreated() override {
        SetRandomWeakness(false, true, 0);
        StartRoutine(ChangeWeakness());
    }

    Routine ChangeWeakness() {
        while (true) {
            co_await Seconds(kWeaknessChangeRate);
            if (HasLost(kNearlyDead)) co_return;
            SetRandomWeakness(false, false, 0);
        }
    }
};

class GildedSlime : public ThresholdBoss {
public:
    GildedSlime() : ThresholdBoss(Effect::Shield, 4, {0.5}) {}
};

class MadKnight : public DuellingBoss {
public:
    MadKnight() : DuellingBoss(Effect::Reflect, {0.5, kNearlyDead}) {}

private:
    void OnLastPhase() override { weakAgainst = Styles::None; }
};

class TheCountess : public DuellingBoss {
public:
    TheCountess() : DuellingBoss(Effect::Leech, {0.33, 0.66}) {}
};

REGISTER_COMPONENT(GildedSlime);
REGISTER_COMPONENT(MadKnight);
REGISTER_COMPONENT(TheCountess);

}  // namespace tarnwick
