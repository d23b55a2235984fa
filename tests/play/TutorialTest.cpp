#include <fmt/core.h>

#include <cstdio>
#include <set>

#include "base/Numbers.h"
#include "engine/scene/Engine.h"
#include "engine/scene/InputRouter.h"
#include "engine/widgets/Widgets.h"
#include "game/activities/combat/BattleArea.h"
#include "game/activities/combat/StageObject.h"
#include "game/activities/enemies/Enemy.h"
#include "game/activities/skilling/SkillMenuButton.h"
#include "game/core/ObjectManager.h"
#include "game/core/player/PlayerManager.h"
#include "game/ui/windows/MainWindow.h"
#include "game/ui/windows/TabbedWindowSkills.h"
#include "play/TutorialTaps.h"

namespace tarnwick {
namespace {

// The driver lists the tiles that it could scroll under the opening, though the game scrolls them back.
constexpr int kArmoryStep = 21;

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
        // The bubble, and the step's target or the skip button.
        if (step != kArmoryStep) {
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

// Two thumbs: the tap that opens the skill menu and, in the same frame or the next, one on a tab that the entry Pim
// names passes over as the menu comes up. Then the bubble.
struct Hurry {
    int step;
    const char* entry;
    const char* tab;

    friend void PrintTo(const Hurry& hurry, std::ostream* out) { *out << hurry.entry << " then " << hurry.tab; }
};

class TwoThumbs : public Tutorial, public testing::WithParamInterface<std::tuple<Hurry, int>> {};

TEST_P(TwoThumbs, LeaveTheEntryThatPimNamesTappable) {
    const auto [hurry, framesBetween] = GetParam();
    const auto [step, entryName, tab] = hurry;
    CreateHero();
    PlayUpTo(step);
    Wait(1.1);
    const Rect entry = SceneRoot().Widget<Object>("skillMenu").Widget<Object>(entryName).ScreenRect();
    const Rect tabRect = SceneRoot().Widget<Object>(tab).ScreenRect();
    const Vec2 onTab{std::clamp(entry.Center().x, tabRect.x + 2, tabRect.Right() - 2), tabRect.Center().y};
    const int pane = MainWindow::instance->OpenPane();
    for (const Vec2 point : {SceneRoot().Widget<Object>("skillMenuButton").ScreenRect().Center(), onTab}) {
        Phone().GetEngine().Post({InputEvent::Kind::PointerDown, point});
        Phone().GetEngine().Post({InputEvent::Kind::PointerUp, point});
        for (int frame = 0; frame < framesBetween; ++frame) Phone().GetEngine().RunFrame(1.0 / options.framesPerSecond);
    }
    // The tab never opens its pane, not even for the moment before the introduction would close it again.
    Wait(0.3);
    EXPECT_EQ(MainWindow::instance->OpenPane(), pane);
    Wait(0.7);
    TapUnlessCovered("#speechBubble");
    EXPECT_TRUE(CanTap(kTutorialTaps[step + 1])) << testing::PrintToString(Texts());
    PlayUpTo(step + 2);
    EXPECT_EQ(Step(), step + 2);
}

INSTANTIATE_TEST_SUITE_P(
    OnTheTabsBeneath, TwoThumbs,
    testing::Combine(testing::Values(Hurry{24, "Slayer", "storeTab"}, Hurry{24, "Slayer", "achievementsTab"},
                                     Hurry{12, "Crafting", "armoryTab"}, Hurry{12, "Crafting", "missionsTab"}),
                     testing::Values(0, 1)),
    [](const auto& info) {
        const Hurry& hurry = std::get<0>(info.param);
        return fmt::format("{}Then{}After{}Frames", hurry.entry, hurry.tab, std::get<1>(info.param));
    });

// Should the game itself hide what Pim points at, the introduction brings it back rather than leave the player with
// nothing that leads on.
TEST_F(Tutorial, BringsBackWhatPimPointsAtWhenItIsHidden) {
    CreateHero();
    PlayUpTo(25);
    Wait(1.1);
    MainWindow::instance->ActivateContentPane(MainWindow::kStore, false);
    Wait(1.5);
    EXPECT_TRUE(CanTap("#skillMenu/Slayer"));

    SkillMenuButton::instance->CloseMenu();
    Wait(1.5);
    EXPECT_EQ(Step(), 24);
    EXPECT_TRUE(ShowsPart("Open the skill menu again, and tap on the Slayer button."));

    // A step that ends on what the tap does, not on the tap, is brought back as well.
    PlayUpTo(26);
    Wait(1.1);
    TabbedWindowSkills::instance->ActivateContentPane(0, false);
    Wait(1.5);
    EXPECT_EQ(Step(), 24);
    PlayUpTo(27);
    EXPECT_EQ(Step(), 27);
}

// Two taps on the Staff in one frame unlock it and start its craft before Pim has asked for the craft. He must see it
// done, and not wait for a tap on a Staff that reads "Missing Resources" once the craft is over.
TEST_F(Tutorial, SeesTheCraftStartedByASecondTapInTheFrameThatUnlocksIt) {
    CreateHero();
    PlayUpTo(17);
    Wait(1.1);
    ASSERT_TRUE(ShowsPart("Now we should be able to make a weapon! Unlock the new item."));
    Taps({"#craftingPane/Staff/button", "#craftingPane/Staff/button"});
    Wait(kMinute);
    EXPECT_EQ(Count("Staff"), 1);
    EXPECT_TRUE(ShowsPart("Weapons are required to do any sort of combat.")) << "stuck at step " << Step();
    PlayUpTo(std::ssize(kTutorialTaps));
    ExpectFreeToPlay();
}

// The stage that Pim asks to unlock is open already when his step begins: he sees it so, and points at the fight.
TEST_F(Tutorial, SeesAStageOpenedBeforeHisStepBegan) {
    CreateHero();
    PlayUpTo(25);
    Wait(1.1);
    PlayerManager& hero = *PlayerManager::instance;
    hero.UnlockSkillElement(
        PlayerManager::StageKey(ObjectManager::instance->GetStageObjectByName("Slime Fields")->stage.stageId));
    PlayStep();
    Wait(1.1);
    EXPECT_TRUE(ShowsPart("Slimes!? These will be perfect for training!")) << "stuck at step " << Step();
    PlayUpTo(std::ssize(kTutorialTaps));
    ExpectFreeToPlay();
}

// What Pim points at is on show but takes no tap: the introduction goes back to the nearest step that leads there
// again, as it does for a target that is hidden.
TEST_F(Tutorial, GoesBackFromATargetThatTakesNoTap) {
    CreateHero();
    PlayUpTo(10);
    Wait(1.1);
    Button& crystal = SceneRoot().Widget<Object>("miningPane").Widget<Object>("White Crystal").Widget<Button>("button");
    crystal.SetInteractable(false);
    Wait(0.5);
    EXPECT_EQ(Step(), 10);
    Wait(1);
    EXPECT_EQ(Step(), 7);
    EXPECT_TRUE(ShowsPart("Open the skill menu at the bottom of your screen."));
    crystal.SetInteractable(true);
    PlayUpTo(12);
    EXPECT_EQ(Step(), 12);
}

// The controls that lie beside the one at that point, nearest first: on show and on the screen, whether the
// introduction lets a tap reach them or not.
std::vector<Vec2> ControlsBeside(Vec2 point) {
    constexpr float kBeside = 24;
    const Control* target = Engine::Current().input->ControlAt(SceneRoot(), point);
    const Rect screen = Rect::Between({}, Screen::Size());
    const Rect around = target ? target->ScreenRect() : Rect{point.x, point.y, 0, 0};
    std::vector<std::pair<float, Vec2>> found;
    for (Control* control : SceneRoot().FindAll<Control>()) {
        const Rect rect = control->ScreenRect();
        if (!control->IsShown() || !screen.Contains(rect.Center()) || control == target) continue;
        if (target && (control->IsInside(*target) || target->IsInside(*control))) continue;
        const float gapX = std::max({0.f, rect.x - around.Right(), around.x - rect.Right()});
        const float gapY = std::max({0.f, rect.y - around.Bottom(), around.y - rect.Bottom()});
        if (std::max(gapX, gapY) <= kBeside) found.emplace_back(std::hypot(gapX, gapY), rect.Center());
    }
    std::ranges::stable_sort(found, {}, &std::pair<float, Vec2>::first);
    std::vector<Vec2> points;
    for (const auto& [gap, middle] : found) points.push_back(middle);
    return points;
}

// Two fingers at each step that names a control: on it and on the control beside it of that rank, whether a tap may
// reach that one or not. However they land, Pim leads on to the introduction's end.
class TwoTapsInOneFrame : public Tutorial, public testing::WithParamInterface<int> {
protected:
    // Sends the pair once the step's control can be tapped, and tells whether there was such a pair to send.
    bool TapPair(const std::string& target) {
        for (int frame = 0; !CanTap(target); ++frame) {
            if (frame > 40) return false;
            Wait(0.05);
        }
        const Vec2 first = Puppet::PointFor(target);
        const std::vector<Vec2> beside = ControlsBeside(first);
        if (std::ssize(beside) < GetParam()) return false;
        for (const Vec2 point : {first, beside[GetParam() - 1]}) {
            Phone().GetEngine().Post({InputEvent::Kind::PointerDown, point});
            Phone().GetEngine().Post({InputEvent::Kind::PointerUp, point});
        }
        // As a player reads what Pim says next, whatever the taps started runs out.
        Wait(kMinute);
        return true;
    }
};

TEST_P(TwoTapsInOneFrame, AtEveryStepLeadOnToTheEnd) {
    CreateHero();
    int pairs = 0;
    while (!Live().introductionFinished && !HasFatalFailure()) {
        const int step = Step();
        SCOPED_TRACE(step);
        if (const std::string target = kTutorialTaps[step]; !target.empty() && step != kFightStep) {
            Wait(step == 2 ? 1.1 : 0.3);
            pairs += Step() == step && TapPair(target);
        }
        if (Step() == step) {
            ASSERT_NO_FATAL_FAILURE(PlayStep());
        }
    }
    ExpectFreeToPlay();
    EXPECT_GT(pairs, 0);
}

INSTANTIATE_TEST_SUITE_P(OnItAndBesideIt, TwoTapsInOneFrame, testing::Range(1, 6),
                         [](const auto& info) { return fmt::format("Neighbour{}", info.param); });

// Two taps in one frame on the control that a given step names, the rest played as a player does.
class TwoTapsOnOneStep : public Tutorial, public testing::WithParamInterface<int> {};

TEST_P(TwoTapsOnOneStep, LeadOnToTheEnd) {
    const int step = GetParam();
    CreateHero();
    PlayUpTo(step);
    Wait(1.1);
    if (Step() == step) Taps({kTutorialTaps[step], kTutorialTaps[step]});
    // As a player reads what Pim says next, whatever the taps started runs out.
    Wait(kMinute);
    PlayUpTo(std::ssize(kTutorialTaps));
    ExpectFreeToPlay();
}

std::vector<int> StepsWithATarget() {
    std::vector<int> steps;
    for (int step = 0; step < std::ssize(kTutorialTaps); ++step) {
        if (*kTutorialTaps[step] && std::string_view(kTutorialTaps[step]) != "#speechBubble" && step != kFightStep)
            steps.push_back(step);
    }
    return steps;
}

INSTANTIATE_TEST_SUITE_P(EachStep, TwoTapsOnOneStep, testing::ValuesIn(StepsWithATarget()),
                         [](const auto& info) { return fmt::format("Step{}", info.param); });

// What the arrow that points at the target hides of what is on show: any letters, and any control that it covers
// whole. The ring goes round the target.
std::vector<std::string> HiddenByTheArrow() {
    const Object& arrow = SceneRoot().Widget<Object>("indicator");
    const Rect under = arrow.ScreenRect();
    std::vector<std::string> hidden;
    const std::function<void(Object&, const Rect&)> look = [&](Object& each, const Rect& view) {
        if (!each.IsShown() || each.Tint().a <= 0 || &each == &arrow) return;
        const Rect seen = each.ScreenRect().Intersection(view);
        const auto* text = each.Get<Text>();
        const bool hidesWords =
            text && !text->PlainText().empty() && !text->LettersRect().Intersection(view).Intersection(under).Empty();
        const bool hidesControl = each.Get<Control>() && !seen.Empty() && seen.Intersection(under) == seen;
        if (hidesWords || hidesControl)
            hidden.push_back(fmt::format("{} \"{}\"", each.Id(), text ? text->PlainText() : ""));
        const Rect inner = each.Get<Scroll>() ? seen : view;
        for (int i = each.FirstUncoveredChild(); i < each.ChildCount(); ++i) look(each.Child(i), inner);
    };
    look(SceneRoot(), Rect::Between({}, Screen::Size()));
    return hidden;
}

// Beside its target, each step's arrow leaves the words that Pim names readable, and every other word and control.
class Arrow : public Tutorial, public testing::WithParamInterface<float> {};

TEST_P(Arrow, HidesNoWordsAndNoControlAtAnyStep) {
    options.host.pixels = {400, GetParam()};
    CreateHero();
    while (!Live().introductionFinished) {
        const int step = Step();
        SCOPED_TRACE(step);
        Wait(1.1);
        if (Step() != step) continue;
        if (SceneRoot().Widget<Object>("indicator").IsShown()) {
            for (int frame = 0; frame < 10; ++frame) {
                EXPECT_THAT(HiddenByTheArrow(), testing::IsEmpty());
                Wait(0.05);
            }
            if (const char* folder = std::getenv("ARROW_SHOTS")) {
                Phone().Shot(fmt::format("{}/{}-{}.png", folder, GetParam(), step));
            }
        }
        ASSERT_NO_FATAL_FAILURE(PlayStep());
    }
}

INSTANTIATE_TEST_SUITE_P(OnShortAndTallScreens, Arrow, testing::Values(640.f, 900.f),
                         [](const auto& info) { return fmt::format("Height{}", info.param); });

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

// The first fight is won: it cannot be left, as the other buttons that Pim does not name cannot be tapped.
TEST_F(Tutorial, SurvivesAPauseADialogAndKeepsTheFirstFightToItsEnd) {
    CreateHero();
    PlayUpTo(11);
    Away(kHour);
    Settle();
    Dismiss("Welcome Back!");
    EXPECT_FALSE(CanTap("#heroTab"));

    PlayUpTo(kFightStep);
    Wait(1.1);
    Tap("#speechBubble");
    EXPECT_TRUE(Shows("Leave"));
    EXPECT_THROW(Tap("Leave"), DriveError);
    EXPECT_FALSE(ShowsPart("Are you sure you want to leave"));
    PlayUpTo(std::ssize(kTutorialTaps));
    ExpectFreeToPlay();
    EXPECT_EQ(Saved().monstersKilled, 3);
    EXPECT_GT(Saved().slayerLevel, 1);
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
