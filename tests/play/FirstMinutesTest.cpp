#include "game/activities/combat/CombatFloatingText.h"
#include "game/activities/combat/CombatManager.h"
#include "game/activities/enemies/BossMonster.h"
#include "play/Fight.h"

namespace tarnwick {
namespace {

using Styles = CombatStyles::Styles;

class FightLooks : public Fight {
protected:
    FightLooks() {
        Give("Slayer Ticket", 1000);
        record.tempHp = 1'000'000;
    }
};

// A report names the stage cleared, and offers to double only what can be doubled.
TEST_F(FightLooks, AnEmptyReportNamesNoStageAndOffersNoDoubling) {
    StartFight("Slime Fields");
    Leave();
    EXPECT_TRUE(ShowsPart("Monsters Killed: 0\nLevels Gained: 0\n"));
    EXPECT_FALSE(ShowsPart("Stage: "));
    EXPECT_FALSE(Shows("Doubled!"));
    Tap("Claim");

    Enter("Slime Fields");
    Slay();
    Leave();
    EXPECT_TRUE(ShowsPart("Monsters Killed: 1\nStage: 1\n"));
    EXPECT_TRUE(Shows("View Ad to\nDouble!") || Shows("Loading Ad..."));
}

// A number keeps its colour while it fades, so that white stays white on the sky, and green green.
TEST_F(FightLooks, DamageNumbersFadeWithoutDarkening) {
    StartFight("Slime Fields");
    Tap("#attackButton");
    Wait(0.3);
    std::vector<CombatFloatingText*> numbers;
    for (CombatFloatingText* number : CombatManager::instance->object.FindAll<CombatFloatingText>()) {
        if (number->InUse()) numbers.push_back(number);
    }
    ASSERT_FALSE(numbers.empty());
    for (const CombatFloatingText* number : numbers) {
        const Color tint = number->object.Tint();
        EXPECT_LT(tint.a, 1);
        EXPECT_EQ(tint.WithAlpha(1), Color::White());
    }
}

// Without a weakness, the card says so in words: the icon alone reads as a style of its own.
TEST_F(FightLooks, ABossWithoutAWeaknessSaysSo) {
    StartFight("Elementals");
    auto& boss = static_cast<BossMonster&>(Foe());
    boss.weakAgainst = Styles::None;
    Wait(0.1);
    EXPECT_TRUE(Shows("No weakness"));
    EXPECT_FALSE(Shows("Weak to"));
    boss.weakAgainst = Styles::Magic;
    Wait(0.1);
    EXPECT_TRUE(Shows("Weak to"));
}

}  // namespace
}  // namespace tarnwick
