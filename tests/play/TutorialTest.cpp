#include <fmt/core.h>

#include <cstdio>
#include <set>

#include "base/Numbers.h"
#include "engine/scene/Engine.h"
#include "game/activities/combat/BattleArea.h"
#include "game/activities/enemies/Enemy.h"
#include "play/TutorialTaps.h"

namespace tarnwick {
namespace {

// The driver lists the tiles that it could scroll under the opening, though the game scrolls them back.
constexpr int kArmoryStep = 21;
constexpr int kFightStep = 28;

class Tutorial : public NewHero {
protected:
    void CreateHero() {
        options.framesPerSecond = 20;
        NewHero::CreateHero();
    }

    // The backend forgets a login after a month, and nothing of the introduction is stored yet. The renewed login keeps
    // the hero on show.
    void PlayOnAfterALapsedLogin(int step) {
        CreateHero();
        PlayUpTo(step);
        Wait(1.1);
        Away(45 * kDay);
        Wait(65);
        EXPECT_FALSE(Shows("Choose Your Look"));
        Dismiss("Welcome Back!");
        EXPECT_EQ(Step(), step);
        PlayUpTo(std::ssize(kTutorialTaps));
        ExpectFreeToPlay();
        EXPECT_EQ(Saved().monstersKilled, 3);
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

    EXPECT_EQ(Step(), std::ssize(kTutorialTaps));
    ExpectFreeToPlay();
    EXPECT_EQ(Saved().monstersKilled, 3);
    EXPECT_EQ(Saved().magicWeapon, Id("Staff"));
    EXPECT_GE(Saved().inventory.Get(Id("Gold")), 10'000);
    Restart();
    EXPECT_FALSE(ShowsPart("(Tap to continue)"));
}

// A player who taps the closing words away in a hurry: every tap lands where the bubble was, as fast as fingers go.
class HurriedTaps : public Tutorial, public testing::WithParamInterface<std::tuple<float, Vec2>> {};

TEST_P(HurriedTaps, OnTheLastBubbleSpendNothing) {
    const auto [height, share] = GetParam();
    options.host.pixels = {400, height};
    CreateHero();
    PlayUpTo(std::ssize(kTutorialTaps) - 1);
    Wait(1);
    const double gold = Count("Gold");
    const Rect bubble = SceneRoot().Widget<Object>("speechBubble").ScreenRect();
    const Vec2 point{bubble.x + bubble.width * share.x, bubble.y + bubble.height * share.y};
    for (int tap = 0; tap < 5; ++tap) {
        Phone().GetEngine().Post({InputEvent::Kind::PointerDown, point});
        Phone().GetEngine().Post({InputEvent::Kind::PointerUp, point});
        Wait(0.15);
    }
    EXPECT_TRUE(Live().introductionFinished);
    EXPECT_EQ(Count("Gold"), gold + 10'000);
    EXPECT_EQ(Count("Slayer Ticket"), 0);
}

INSTANTIATE_TEST_SUITE_P(AllOver, HurriedTaps,
                         testing::Combine(testing::Values(640.f, 900.f),
                                          testing::Values(Vec2{0.3f, 0.3f}, Vec2{0.6f, 0.3f}, Vec2{0.9f, 0.3f},
                                                          Vec2{0.3f, 0.7f}, Vec2{0.6f, 0.7f}, Vec2{0.9f, 0.7f})),
                         [](const auto& info) {
                             const Vec2 share = std::get<1>(info.param);
                             return fmt::format("Height{}At{}x{}", std::get<0>(info.param), RoundToInt(share.x * 100),
                                                RoundToInt(share.y * 100));
                         });

// The introduction promises slimes, and a new player's first fight is short. The player taps as the steps' taps do,
// faster than the hero can strike.
TEST_F(Tutorial, TheFirstFightIsThreeSlimesWonInWellUnderAMinute) {
    CreateHero();
    PlayUpTo(kFightStep);
    const DateTime start = Phone().GetHost().WorldNow();
    std::set<std::string> met;
    int taps = 0;
    for (; Step() == kFightStep && taps < 1000; ++taps) {
        if (const Enemy* enemy = BattleArea::instance->activeMonster) met.insert(enemy->enemyName);
        TapUnlessCovered("#attackButton");
        Wait(0.3);
    }
    const double seconds = Phone().GetHost().WorldNow() - start;
    std::printf("first fight: %d taps, %.0f s, met", taps, seconds);
    for (const std::string& name : met) std::printf(" %s", name.c_str());
    std::printf("\n");
    EXPECT_EQ(Live().monstersKilled, 3);
    EXPECT_LT(seconds, 45);
    for (const std::string& name : met) EXPECT_TRUE(name.ends_with(" Slime")) << name;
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
    PlayUpTo(std::ssize(kTutorialTaps));
    ExpectFreeToPlay();
}

// The reply to a deletion is lost, so the game plays on until the backend no longer knows the login, and the device
// then makes a new guest, who starts from the beginning.
TEST_F(Tutorial, LeadsTheGuestThatReplacesAVanishedAccount) {
    options.framesPerSecond = 20;
    Start();
    Tap("#inventoryTab");
    Tap("#settingsButton");
    Tap("#manageAccountButton");
    Tap("#mainDeleteAccountButton");
    Tap("Yes");
    Phone().FilterReplies(
        [](const backend::WireRequest& request) { return request.body.find("deletePlayer") == request.body.npos; });
    Tap("Yes");
    Settle();
    Phone().FilterReplies({});
    Wait(kMinute);
    Settle();
    Tap("#confirmChanges");
    Tap("Yes");
    Wait(3);
    PlayUpTo(std::ssize(kTutorialTaps));
    ExpectFreeToPlay();
}

// A login that lapses during the first fight is renewed, and finds no save: the hero is made anew, and so is the
// introduction, which leads again from the first resource.
TEST_F(Tutorial, KeepsItsProgressAcrossALapsedLogin) { PlayOnAfterALapsedLogin(kArmoryStep); }

TEST_F(Tutorial, KeepsTheFirstFightAcrossALapsedLogin) { PlayOnAfterALapsedLogin(kFightStep); }

TEST_F(Tutorial, StartsOverWhenTheGameIsClosedHalfway) {
    CreateHero();
    PlayUpTo(7);
    CreateHero();
    EXPECT_TRUE(ShowsPart("Welcome to Tarnwick!"));
    EXPECT_EQ(Count("Normal Log"), 0);
}

}  // namespace
}  // namespace tarnwick
