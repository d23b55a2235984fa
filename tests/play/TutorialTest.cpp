

#include "game/progression/tutorial/TutorialManager.h"
#include "play/Scenario.h"

namespace tarnwick {
namespace {

// What a player taps at each step, and again for as long as the step lasts; nothing where there is only waiting.
constexpr const char* kTaps[] = {"#speechBubble",
                                 "",
                                 "#Normal Log/button",
                                 "#Normal Log/button",
                                 "",
                                 "#woodcuttingPane/upgradeButton",
                                 "#Normal Log/autoLootToggle",
                                 "#skillMenuButton",
                                 "#skillMenu/Mining",
                                 "#White Crystal/button",
                                 "#White Crystal/button",
                                 "",
                                 "#skillMenuButton",
                                 "#skillMenu/Crafting",
                                 "#Magic Crystal/button",
                                 "#Magic Crystal/button",
                                 "",
                                 "#craftingPane/Staff/button",
                                 "#craftingPane/Staff/button",
                                 "",
                                 "#armoryTab",
                                 "#armoryPane/Staff",
                                 "Equip",
                                 "#armoryTab",
                                 "#skillMenuButton",
                                 "#skillMenu/Slayer",
                                 "#Slime Fields",
                                 "#Slime Fields/startButton",
                                 "#attackButton",
                                 "Claim",
                                 "#speechBubble",
                                 "#speechBubble",
                                 "#speechBubble"};
// The driver lists the tiles that it could scroll under the opening, though the game scrolls them back.
constexpr int kArmoryStep = 21;
constexpr int kFightStep = 28;

class Tutorial : public Scenario {
protected:
    void CreateHero() {
        options.framesPerSecond = 20;
        Launch();
        Tap("Play as Guest");
        Settle();
        Wait(2);
        Tap("#confirmChanges");
        Tap("Yes");
        Wait(3);
    }

    static int Step() { return TutorialManager::instance->CurrentStep(); }

    // A fade covers the screen now and then.
    void TapUnlessCovered(const std::string& target) {
        try {
            Tap(target);
        } catch (const DriveError&) {
        }
    }

    void PlayStep() {
        const int step = Step();
        const std::string target = kTaps[step];
        for (int tries = 0; Step() == step; ++tries) {
            ASSERT_LT(tries, 400) << "stranded in step " << step;
            if (!target.empty()) TapUnlessCovered(target);
            if (Step() == step) Wait(0.3);
        }
    }

    void PlayUpTo(int step) {
        while (Step() < step && !HasFatalFailure()) PlayStep();
    }

    void ExpectFreeToPlay() {
        Settle();
        EXPECT_TRUE(Saved().introductionFinished);
        EXPECT_EQ(Saved().currentHp, Saved().maxHp);
        EXPECT_FALSE(ShowsPart("(Tap to continue)"));
        for (const char* control :
             {"#settingsButton", "#skillMenuButton", "#heroTab", "#guildTab", "#nextSkillButton"}) {
            EXPECT_TRUE(CanTap(control));
        }
    }
};

TEST_F(Tutorial, LeadsFromTheLoginScreenToTheFirstSaveAndOffersNoOtherTaps) {
    CreateHero();
    while (!Live().introductionFinished) {
        SCOPED_TRACE(Step());
        const int step = Step();
        Wait(step == 2 || step == kFightStep || step == kFightStep + 1 ? 1.1 : 0.3);
        if (Step() != step) continue;
        EXPECT_THROW(Saved(), std::exception);
        // The bubble, and the step's target or the skip button. The fight keeps its own controls.
        if (step != kFightStep && step != kArmoryStep) {
            EXPECT_LE(Phone().Hand().Controls().size(), 2u);
        }
        ASSERT_NO_FATAL_FAILURE(PlayStep());
    }

    EXPECT_EQ(Step(), std::ssize(kTaps));
    ExpectFreeToPlay();
    EXPECT_EQ(Saved().monstersKilled, 3);
    EXPECT_EQ(Saved().magicWeapon, Id("Staff"));
    EXPECT_GE(Saved().inventory.Get(Id("Gold")), 10'000);
    Restart();
    EXPECT_FALSE(ShowsPart("(Tap to continue)"));
}

TEST_F(Tutorial, CanBeSkipped) {
    CreateHero();
    Tap("Skip Tutorial");
    Tap("No");
    EXPECT_TRUE(ShowsPart("Welcome to Tarnwick!"));
    Tap("Skip Tutorial");
    Dismiss("Are you sure you want to skip the tutorial?", "Yes");

    ExpectFreeToPlay();
    EXPECT_EQ(Saved().inventory.Get(Id("Gold")), 10'000);
}

TEST_F(Tutorial, SurvivesAPauseADialogAndLeavingTheFight) {
    CreateHero();
    PlayUpTo(11);
    Away(kHour);
    Settle();
    Dismiss("Welcome Back!");
    EXPECT_FALSE(CanTap("#heroTab"));

    PlayUpTo(kFightStep);
    Wait(1.1);
    Tap("#speechBubble");
    Tap("Leave");
    Tap("Yes");
    PlayUpTo(std::ssize(kTaps));
    ExpectFreeToPlay();
}

// A login that lapses during the first fight is renewed, and finds no save: the hero is made anew, and so is the
// introduction, which leads again from the first resource.
TEST_F(Tutorial, StartsOverWhenALapsedLoginBringsANewHero) {
    CreateHero();
    PlayUpTo(kFightStep);
    Wait(1.1);
    Away(45 * kDay);
    Wait(65);
    ASSERT_TRUE(CanTap("#confirmChanges"));
    Tap("#confirmChanges");
    Tap("Yes");
    Wait(3);
    EXPECT_TRUE(ShowsPart("Welcome to Tarnwick!"));
    // The old hero's fight ended as left, and the reports wait under the introduction's cover.
    Tap("#speechBubble");
    Wait(2.5);
    EXPECT_TRUE(ShowsPart("Monsters Killed: 0"));
    Tap("Claim");
    Dismiss("Welcome Back!");
    PlayUpTo(std::ssize(kTaps));
    ExpectFreeToPlay();
    EXPECT_EQ(Saved().monstersKilled, 3);
}

TEST_F(Tutorial, StartsOverWhenTheGameIsClosedHalfway) {
    CreateHero();
    PlayUpTo(7);
    CreateHero();
    EXPECT_TRUE(ShowsPart("Welcome to Tarnwick!"));
    EXPECT_EQ(Count("Normal Log"), 0);
}

}  // namespace
}  // namespace tarnwick
