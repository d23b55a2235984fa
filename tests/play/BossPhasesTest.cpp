/*
 * Plays boss fights and tells which effect a boss is under by where a hit of fixed size goes.
 * WoundTo sets the boss's health and lets it react, Hit returns what one blow did to both sides,
 * and ExpectPhase compares that pair with the k outcomes and checks sound, pet and aura along with
 * it. ExpectCycle repeats this over changes of weakness and picks the outcome from the weakness it
 * reads. The helpers act on the current foe, so StartFight has to come first.
 */
#include "game/activities/enemies/BossMonster.h"
#include "play/Fight.h"

namespace tarnwick {
namespace {

using Effect = BossMonster::Effect;
using Styles = CombatStyles::Styles;

class BossPhases : public Fight {
protected:
    BossPhases() {
        Give("Slayer Ticket", 1000);
        // Hit reads the hero's loss from tempHp, so this pool has to outlast every blow a boss
        // sends back.
        record.tempHp = 1'000'000;
    }

    // The cast is unchecked: it holds just while the current foe is a BossMonster.
    static BossMonster& Boss() { return static_cast<BossMonster&>(Foe()); }
    static size_t Auras() { return Boss().object.ChildCount(); }

    void WoundTo(double share) {
        // Setting the health directly goes round BeDamaged, so no effect can absorb it; the short
        // wait then lets the boss notice the mark.
        Boss().currentHp = Boss().maxHp * share;
        Wait(0.02);
    }

    // What a hit of 250 adds to the boss's hit points, and takes from the hero's.
    std::pair<double, int> Hit() {
        const double bossHp = Boss().currentHp;
        const int heroHp = Live().tempHp;
        Boss().BeDamaged(250, nullptr, false, Styles::Melee);
        return {Boss().currentHp - bossHp, heroHp - Live().tempHp};
    }

    // Each hit that an effect takes sounds that effect.
    void ExpectPhase(std::pair<double, int> outcome) {
        const std::optional<Effect> effect = Boss().ActiveEffect();
        // Drops the sounds heard so far, so that the check below sees this hit's alone.
        Heard();
        EXPECT_EQ(Hit(), outcome);
        if (effect) {
            EXPECT_THAT(Heard(), testing::Contains(kActiveSounds[static_cast<int>(*effect)]));
        }
        EXPECT_EQ(Boss().petCanAttack, outcome == kPlainHit);
        EXPECT_EQ(Auras(), outcome == kPlainHit ? 0u : 1u);
    }

    // Watches the boss for twenty changes of its weakness.
    void ExpectCycle(double period, std::pair<double, int> withoutWeakness) {
        SCOPED_TRACE(Boss().enemyName);
        WoundTo(0.5);
        int phases = 0;
        for (int pass = 0; pass < 20; ++pass) {
            const Styles weakness = Boss().weakAgainst;
            // Counts the passes without a weakness. The check after the loop needs one at least,
            // or the given outcome would never have been tested.
            phases += weakness == Styles::None;
            ExpectPhase(weakness == Styles::None ? withoutWeakness : kPlainHit);
            Wait(period);
            EXPECT_NE(Boss().weakAgainst, weakness);
        }
        EXPECT_GT(phases, 0);
    }

    // Indexed by the effect.
    static constexpr const char* kActiveSounds[] = {"Sounds/shieldActive", "Sounds/reflectActive", "Sounds/leechActive",
                                                    "Sounds/healActive"};
    static constexpr std::pair<double, int> kPlainHit{-250, 0};
    static constexpr std::pair<double, int> kShielded{0, 0};
    static constexpr std::pair<double, int> kReflected{0, 2};
    // A positive first number heals the boss: of the 250 dealt, a tenth comes back as 25.
    static constexpr std::pair<double, int> kLeeched{25, 2};
    static constexpr std::pair<double, int> kHealed{250, 0};
};

TEST_F(BossPhases, EachElementalHasItsEffectWhileItHasNoWeakness) {
    StartFight("Elementals");
    // The outcomes stand in the order in which the elementals appear, as each Slay makes way for
    // the next.
    for (const auto& outcome : {kShielded, kHealed, kReflected, kLeeched}) {
        ExpectCycle(3, outcome);
        Slay();
        Wait(1);
    }
}

TEST_F(BossPhases, ThePumpkingHealsButNotPastFullHealth) {
    constexpr double kPeriod = 5;
    StartFight("The Pumpking");
    ExpectCycle(kPeriod, kHealed);
    for (double waited = 0; Boss().ActiveEffect() != Effect::Heal; waited += 1) {
        ASSERT_LT(waited, 20 * kPeriod) << "no heal in twenty changes of its weakness";
        Wait(1);
    }
    WoundTo(1);
    // At full health a heal adds 0 and the hero loses 0, the same pair as a shielded hit, although
    // the effect is Heal.
    EXPECT_EQ(Hit(), kShielded);
}

TEST_F(BossPhases, TheGildedSlimeShieldsOnceAtHalfHealth) {
    StartFight("Gilded Slime");
    WoundTo(0.51);
    EXPECT_FALSE(Boss().ActiveEffect());
    Heard();
    WoundTo(0.5);
    EXPECT_THAT(Heard(), testing::Contains("Sounds/shieldActivating").Times(1));
    // The shield must still hold after 3.9 seconds and be gone 0.2 later; the wound to 0.2 then
    // shows that a lower mark brings no second one.
    Wait(3.9);
    ExpectPhase(kShielded);
    Wait(0.2);
    WoundTo(0.2);
    ExpectPhase(kPlainHit);
}

TEST_F(BossPhases, TheMadKnightReflectsTwiceAndThenHasNoWeakness) {
    StartFight("Mad Knight");
    const Styles first = Boss().weakAgainst;
    WoundTo(0.5);
    ExpectPhase(kReflected);
    Wait(5);
    ExpectPhase(kPlainHit);
    EXPECT_THAT(Boss().weakAgainst, testing::Not(testing::AnyOf(first, Styles::None)));

    WoundTo(0.09);
    ExpectPhase(kReflected);
    Wait(11);
    ExpectPhase(kPlainHit);
    EXPECT_EQ(Boss().weakAgainst, Styles::None);
}

TEST_F(BossPhases, TheCountessLeechesOnceAtEachMark) {
    StartFight("The Countess");
    WoundTo(0.66);
    ExpectPhase(kLeeched);
    Wait(3.1);
    // Raising the boss and taking it below 0.66 again must not repeat the first leech; 0.33 is the
    // next mark.
    WoundTo(0.9);
    WoundTo(0.35);
    ExpectPhase(kPlainHit);
    WoundTo(0.33);
    ExpectPhase(kLeeched);
}

TEST_F(BossPhases, ABossSlainAtOneBlowBeginsNoPhase) {
    StartFight("Mad Knight");
    // One blow passes every mark and kills, so death has to win over the phases.
    Boss().BeDamaged(1e9, nullptr, false);
    Wait(0.1);
    EXPECT_EQ(Auras(), 0u);
    Wait(kDying + kFade);
    EXPECT_TRUE(Shows("After Action Report"));
}

}  // namespace
}  // namespace tarnwick
