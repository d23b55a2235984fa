/*
 * Drives prompts, fades, banners and skill panes through simulated taps and waits, then checks
 * what is on screen, which sounds played and which callbacks ran. Tests on the Interface fixture
 * find the game already started and call the singletons directly; their callbacks append letters
 * to one string, so a single comparison shows order and repetition. ScreenWalk is a breadth-first
 * search: it restarts the late-game save, replays a route of taps, reads the controls it finds and
 * queues each new screen. TouchTargets hangs its size check on that walk.
 */
#include <map>
#include <optional>
#include <set>

#include "base/Strings.h"
#include "game/core/content/ItemDatabase.h"
#include "game/core/player/PlayerManager.h"
#include "game/hero/items/CardMenu.h"
#include "game/ui/feedback/FloatingText.h"
#include "game/ui/feedback/NotificationBanner.h"
#include "game/ui/feedback/Printer.h"
#include "game/ui/feedback/TransitionFader.h"
#include "game/ui/prompts/ConfirmationPrompt.h"
#include "game/ui/prompts/InformationPrompt.h"
#include "game/ui/prompts/InputPrompt.h"
#include "game/ui/prompts/ListPrompt.h"
#include "game/ui/windows/InterfaceManager.h"
#include "game/ui/windows/TabbedWindowSkills.h"
#include "play/Scenario.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;

class Interface : public Scenario {
protected:
    // The game is running before a test body begins, so anything that must be set before the
    // start, such as options, needs another fixture.
    Interface() { Start(); }
    // The action holds the fixture's pointer and its own copy of the text, so it must not run
    // after the test has ended.
    Action Note(std::string what) {
        return [this, what] { noted += what; };
    }

    std::string noted;
};

TEST_F(Interface, QuestionsWaitTheirTurnWithTheirOwnAnswers) {
    ConfirmationPrompt::instance->ShowDecision("First?", Note("a"), Note("b"));
    ConfirmationPrompt::instance->ShowDecision("Second?", Note("c"), Note("d"), false, false);
    Wait(0);
    EXPECT_FALSE(CanTap("#settingsButton"));
    // Taking the clips also empties the record, so the check after the tap covers that tap alone.
    Phone().GetHost().TakePlayedClips();
    Tap("Yes");
    EXPECT_TRUE(Shows("Second?"));
    // Right after the change a further tap on Yes would find nothing to press, so it could not
    // answer the second question.
    EXPECT_FALSE(CanTap("Yes"));
    // Only the end of the chain sounds like a close, and the second question was asked without a sound.
    EXPECT_THAT(Phone().GetHost().TakePlayedClips(), ElementsAre());
    Tap("No");
    EXPECT_THAT(Phone().GetHost().TakePlayedClips(), ElementsAre("Sounds/menuClose"));
    // The "a" comes from Yes to the first question, the "d" from No to the second. A callback run
    // twice or swapped would change the string.
    EXPECT_EQ(noted, "ad");
}

TEST_F(Interface, AWaitingQuestionOpensAtItsTopWhereverThePlayerLeftTheLastOne) {
    std::string longQuestion;
    for (int line = 0; line < 40; ++line) longQuestion += "A line of a long question.\n";
    ConfirmationPrompt::instance->ShowDecision(longQuestion + "First?", {});
    ConfirmationPrompt::instance->ShowDecision(longQuestion + "Second?", {});
    Wait(0);
    // The reference is kept across the change of question, so the test relies on both questions
    // using the same Scroll.
    Scroll& scroll = *ConfirmationPrompt::instance->object.FindFirst<Scroll>();
    // Without room to scroll, the final check for position 0 would pass whatever the prompt did.
    ASSERT_GT(scroll.MaxPosition(), 0);
    scroll.SetPosition(scroll.MaxPosition());
    Tap("Yes");
    EXPECT_TRUE(ShowsPart("Second?"));
    EXPECT_EQ(scroll.Position(), 0);
}

TEST_F(Interface, TheDialogShownLastLiesOverTheOthers) {
    Tap("#woodcuttingPane/toolButton");
    Back();
    EXPECT_FALSE(ShowsPart("Tools reduce the time")) << "the back key closes the message first";
    EXPECT_FALSE(ShowsPart("Are you sure you want to quit the game?"));

    // With the message gone, this second press brings up the question about quitting, whose No
    // button serves below as the probe for what lies on top.
    Back();
    InformationPrompt::instance->ShowMessage("Lost the line.", {}, "Retry", false);
    Wait(0);
    // The question is still open underneath, but the message covers its button. Once the message
    // is dismissed the same button takes the tap.
    EXPECT_FALSE(CanTap("No"));
    Dismiss("Lost the line.", "Retry");
    Tap("No");
    EXPECT_TRUE(CanTap("#settingsButton"));
}

using RisingTexts = Scenario;

TEST_F(RisingTexts, ThoseFromOnePlaceKeepApart) {
    Give("Gold", 1e6);
    Start();
    // As fast as a finger goes.
    for (int tap = 0; tap < 9; ++tap) {
        Tap("#woodcuttingPane/upgradeButton");
        Wait(0.1);
    }
    std::vector<Rect> shown;
    for (const FloatingText* text : SceneRoot().Widget<Object>("woodcuttingPane").FindAll<FloatingText>()) {
        // Texts that are not shown at the moment are skipped, since their rectangles say nothing
        // about overlap.
        if (text->object.IsShown()) shown.push_back(text->object.ScreenRect());
    }
    // Too few texts at once would leave the pairwise check with little to prove.
    ASSERT_GE(shown.size(), 5);
    for (size_t a = 0; a < shown.size(); ++a) {
        EXPECT_GE(shown[a].x, 0);
        EXPECT_LE(shown[a].Right(), 400);
        // Starting at a + 1 compares each pair once and no text with itself; five texts make ten
        // pairs.
        for (size_t b = a + 1; b < shown.size(); ++b) {
            EXPECT_TRUE(shown[a].Intersection(shown[b]).Empty()) << a << " and " << b;
        }
    }
}

// Walks every screen and window that a player can open by taps from the late-game save: each control that leads
// somewhere is tapped once, and every screen that it opens is walked in turn.
class ScreenWalk : public Scenario {
protected:
    struct Screen {
        // Tap targets in order, replayed from a fresh late-game start. An empty route is the first
        // screen.
        std::vector<std::string> route;
        // A snapshot taken on arrival; it does not follow later changes of the screen.
        std::vector<Puppet::ControlInfo> controls;
    };

    // Measures each screen on the way; returns them all.
    std::vector<Screen> Walk(const std::function<void(const Screen&)>& measure) {
        std::vector<Screen> screens;
        // The first set holds signatures of screens, the second kinds of controls. Both span the
        // whole walk, so a tab button present on many screens is tapped from one of them.
        std::set<std::string> known, tried;
        std::map<std::string, int> rowsTried;
        // A banner or a timer can move what a route taps; a tap that misses is not the screen's fault.
        const auto tap = [&](const std::string& target) {
            try {
                Tap(target);
            } catch (const DriveError&) {
                return false;
            }
            // Lets a pane finish sliding before its controls are read or the next tap is aimed.
            Wait(kSlide);
            return true;
        };
        const auto reach = [&](const std::vector<std::string>& route) {
            StartLateGame();
            // Stops at the first tap that misses and then returns false; an empty route succeeds
            // at once.
            return std::ranges::all_of(route, tap);
        };
        const auto arrive = [&](std::vector<std::string> route) {
            Screen screen{std::move(route), Phone().Hand().Controls()};
            // A screen reached again by another route is dropped here, so the first route found is
            // the one kept.
            if (!known.insert(Signature(screen.controls)).second) return;
            measure(screen);
            screens.push_back(std::move(screen));
        };
        reach({});
        arrive({});
        // The limit is tested between screens, so the one being walked is finished even if it
        // takes the count past the limit; the expectation after the loop then reports it.
        for (size_t next = 0; next < screens.size() && screens.size() < kMostScreens; ++next) {
            // A copy, because arrive may grow the vector and leave a reference into it dangling.
            const Screen from = screens[next];
            bool moved = true;
            for (const Puppet::ControlInfo& control : from.controls) {
                // The insert both asks and records, so its place after the test for questions
                // matters: a question's buttons are never marked as tried.
                if (Asks(control.path) || !tried.insert(Kind(control.path)).second) continue;
                // Counts rows of a kind not met before. With a limit of 4, the fifth such row of a
                // list is passed over.
                if (const auto row = RowList(control.path); row && ++rowsTried[*row] > kRowsTried) continue;
                // The restart and replay are costly, so they are done only if the last tap left
                // the screen. If the route no longer works, the rest of this screen's controls are
                // given up.
                if (moved && !reach(from.route)) break;
                const std::string target = "#" + control.path;
                // Cleared before the tap, so that after a miss the next control is tried from the
                // same screen without a restart.
                moved = false;
                if (!tap(target)) continue;
                std::vector<std::string> route = from.route;
                route.push_back(target);
                // Quitting counts as leaving and is tested first, so no controls are read from a
                // game that has quit. Changed texts or positions alone do not count, as the
                // signature holds only paths.
                moved = Phone().HasQuit() || Signature(Phone().Hand().Controls()) != Signature(from.controls);
                if (moved && !Phone().HasQuit()) arrive(std::move(route));
            }
        }
        EXPECT_LT(screens.size(), kMostScreens) << "the walk stopped before its end";
        return screens;
    }

private:
    static constexpr double kSlide = 0.5;
    static constexpr size_t kMostScreens = 400;
    static constexpr int kRowsTried = 4;

    // The controls of a screen, with the tiles of items and the rows of a list each counted once.
    static std::string Signature(const std::vector<Puppet::ControlInfo>& controls) {
        std::set<std::string> kinds;
        for (const Puppet::ControlInfo& control : controls) kinds.insert(Kind(control.path));
        std::string signature;
        for (const std::string& kind : kinds) signature += kind + "\n";
        return signature;
    }

    // A path without the numbers of repeated names, and with a name that is an item's as "*": one tile stands for all.
    static std::string Kind(const std::string& path) {
        std::string kind;
        for (const std::string& name : Split(path, '/')) {
            const std::string bare = name.substr(0, name.find('['));
            kind += (kind.empty() ? "" : "/") + (ItemDatabase::instance->GetItemByName(bare) ? "*" : bare);
        }
        return kind;
    }

    // The list that a control named after content (a talent, a pet, a tab of the store) is a row of; each row of a
    // long list opens what its neighbours open.
    static std::optional<std::string> RowList(const std::string& path) {
        const std::string kind = Kind(path);
        const size_t last = kind.rfind('/');
        const char first = kind[last + 1];
        if (first < 'A' || first > 'Z') return std::nullopt;
        return kind.substr(0, last);
    }

    // A question is answered by nobody here: yes could delete the account, log out or spend.
    static bool Asks(const std::string& path) { return path.starts_with("confirmationPrompt"); }
};

using TouchTargets = ScreenWalk;

// Every control that a finger may tap, on every screen and window that taps open, at the shortest height.
TEST_F(TouchTargets, AreFingerSizedOnEveryScreen) {
    // Set before Walk, which starts the game as its first step.
    options.host.pixels = {400, 640};
    options.framesPerSecond = 10;
    std::set<std::string> seen;
    const std::vector<Screen> screens = Walk([&](const Screen& screen) {
        std::string where = "the first screen";
        // The first step replaces the default text and later ones are joined on, giving "#a > #b".
        for (size_t i = 0; i < screen.route.size(); ++i) where = (i ? where + " > " : "") + screen.route[i];
        for (const Puppet::ControlInfo& control : screen.controls) {
            seen.insert(control.path.substr(control.path.rfind('/') + 1));
            EXPECT_GE(control.rect.width, 40) << where << ": " << control.path;
            EXPECT_GE(control.rect.height, 40) << where << ": " << control.path;
        }
    });
    std::printf("walked %zu screens\n", screens.size());
    if (std::getenv("TARNWICK_WALK_TRACE")) {
        for (const Screen& screen : screens) {
            for (const std::string& step : screen.route) std::printf("%s > ", step.c_str());
            std::printf("\n");
        }
    }
    // What the walk once missed.
    for (const char* control : {"difficulty1Toggle", "buyXButton", "cardUseButton"}) {
        EXPECT_TRUE(seen.contains(control)) << control;
    }
}

// Urgent takes the place of Old, whose callback is dropped unrun, while Later keeps its turn and
// appears after Urgent is dismissed.
TEST_F(Interface, AnUnpooledMessageReplacesTheOpenOneAndPooledOnesWait) {
    InformationPrompt::instance->ShowMessage("Old", Note("a"), "Okay", true);
    InformationPrompt::instance->ShowMessage("Later");
    InformationPrompt::instance->ShowMessage("Urgent", Note("b"), "Retry", false);
    Wait(0);
    Dismiss("Urgent", "Retry");
    Dismiss("Later");
    EXPECT_EQ(noted, "b");
    EXPECT_FALSE(Shows("Old"));
}

TEST_F(Interface, AListIsGreenWhereEnoughIsHeldAndARowOpensItsItem) {
    const ItemDatabase& items = *ItemDatabase::instance;
    const Item& log = *items.GetItemByName("Normal Log");
    const Item& plank = *items.GetItemByName("Normal Plank");
    PlayerManager::instance->AddItem(log, 3);
    PlayerManager::instance->AddItem(plank, 2);
    // In each row the first item names the row and is the one counted, and the second is the one
    // whose card opens. The plank row points at the log so that the two cannot be confused.
    ListPrompt::instance->ShowMessage("Needs:", {{&log, &log, 3}, {&plank, &log, 3}}, false);
    Wait(0);
    ASSERT_TRUE(Shows("Normal Log (x3)"));
    // Holding exactly the 3 asked for is enough; 2 planks of 3 are not.
    EXPECT_EQ(ListPrompt::instance->object.Find("Normal Log")->Background(), InterfaceManager::uiGreen);
    EXPECT_EQ(ListPrompt::instance->object.Find("Normal Plank")->Background(), InterfaceManager::uiRed);

    Tap("Normal Plank (x3)");
    EXPECT_FALSE(ListPrompt::instance->object.IsActive());
    EXPECT_EQ(ListPrompt::instance->object.Find("Normal Plank"), nullptr);
    ASSERT_TRUE(CardMenu::instance->object.IsActive());
    EXPECT_EQ(CardMenu::instance->object.Widget<Text>("cardName").GetText(), "Normal Log");
}

TEST_F(Interface, OnlyAFiniteNumberIsTakenFromTheInputPrompt) {
    const std::pair<const char*, std::optional<double>> cases[] = {
        {" 1,500.5 ", 1500.5}, {"2e3", 2000}, {"lots", std::nullopt}, {"1e999", std::nullopt}};
    for (const auto& [typed, expected] : cases) {
        InputPrompt::instance->ShowInput({}, "How many?", 1);
        Wait(0);
        Type("#inputField", typed);
        Tap("Okay");
        EXPECT_EQ(InputPrompt::instance->GetInput(), expected) << typed;
    }
}

TEST_F(Interface, AFadeBlocksTapsAndRunsItsCallbackOnceAtTheTurn) {
    // The 2 is the seconds for each half: the callback runs at 2 and taps are free again at 4. The
    // checks fall at 1.9, 3.8 and 4.1.
    TransitionFader::instance->StartFadeOutAndIn(Color::Clear(), Color::Black(), 2, Note("turn"));
    Wait(1.9);
    EXPECT_EQ(noted, "");
    Wait(1.9);
    EXPECT_FALSE(CanTap("#settingsButton"));
    Wait(0.3);
    EXPECT_TRUE(CanTap("#settingsButton"));
    EXPECT_EQ(noted, "turn");
}

// A fight's start or end rides on its fade's callback; a fade asked for meanwhile (a reply from the backend, say) must
// not take that callback's place.
TEST_F(Interface, AFadeAskedForDuringAnotherWaitsItsTurnAndBothCallbacksRun) {
    TransitionFader& fader = *TransitionFader::instance;
    fader.StartFadeOutAndIn(Color::Clear(), Color::White(), 1, Note("a"));
    Wait(0.5);
    // Asked for at 0.5 s, it starts when the first fade ends at 2 s and so turns at 3 s. Still "a"
    // at 2.1 s shows that it did not start at the first fade's turn.
    fader.StartFadeOutAndIn(Color::Clear(), Color::Black(), 1, [&] {
        noted += "b";
        // A fade asked for from a callback at the turn starts there, at 3 s, without waiting for
        // the second half. It turns at 4 s and frees the screen at 5 s, between the last two
        // checks.
        fader.StartFadeOutAndIn(Color::Clear(), Color::Black(), 1, Note("c"));
    });
    Wait(0.6);
    EXPECT_EQ(noted, "a");
    Wait(1);
    EXPECT_EQ(noted, "a");
    EXPECT_FALSE(CanTap("#settingsButton"));
    Wait(1.1);
    EXPECT_EQ(noted, "ab");
    Wait(1);
    EXPECT_EQ(noted, "abc");
    EXPECT_FALSE(CanTap("#settingsButton"));
    Wait(1);
    EXPECT_EQ(noted, "abc");
    EXPECT_TRUE(CanTap("#settingsButton"));
}

TEST_F(Interface, SkillPanesSlideRoundBothWaysAndAWrongIndexChangesNothing) {
    TabbedWindowSkills& skills = *TabbedWindowSkills::instance;
    Phone().GetHost().TakePlayedClips();
    // Woodcutting is the first pane, so going back from it wraps round to Slayer, and going
    // forward returns.
    skills.ActivePreviousContentPane();
    EXPECT_TRUE(skills.ContentPaneActive(Skills::Slayer));
    skills.ActiveNextContentPane();
    EXPECT_TRUE(skills.ContentPaneActive(Skills::Woodcutting));
    EXPECT_FALSE(skills.ContentPaneActive(Skills::Slayer));
    Wait(0);
    EXPECT_THAT(Phone().GetHost().TakePlayedClips(),
                testing::ElementsAre("Sounds/slideTransition", "Sounds/slideTransition"));

    // An index past the end is reported in the log; the open pane stays and no slide sound plays.
    skills.ActivateContentPane(9, true);
    Wait(0);
    EXPECT_TRUE(skills.ContentPaneActive(Skills::Woodcutting));
    EXPECT_THAT(Printer::RecentLines(), testing::HasSubstr("the requested pane index is out of bounds"));
    EXPECT_THAT(Phone().GetHost().TakePlayedClips(), testing::IsEmpty());
}

TEST_F(Interface, BannersFollowOneAnotherAndATapHurriesOne) {
    for (const char* news : {"One", "Two", "Three"}) NotificationBanner::instance->ShowBanner(news);
    Wait(0.5);
    // The tap cuts short the first banner alone. The others run their course: Two is up at 1.5 s,
    // Three at 5 s, and nothing is left at 8.5 s.
    Tap("One");
    Wait(1);
    EXPECT_TRUE(Shows("Two"));
    Wait(3.5);
    EXPECT_TRUE(Shows("Three"));
    Wait(3.5);
    EXPECT_FALSE(Shows("Three"));
}

}  // namespace
}  // namespace tarnwick
