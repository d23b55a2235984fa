// A player who does anything at all, on a phone and a network that fail at any moment. A seed replays exactly:
// TARNWICK_RANDOM_SEED chooses it, TARNWICK_RANDOM_ACTIONS how long to play, and TARNWICK_RANDOM_TRACE prints each
// action.

#include <fmt/core.h>

#include <cmath>
#include <deque>
#include <map>
#include <nlohmann/json.hpp>
#include <random>

#include "base/Numbers.h"
#include "engine/scene/Engine.h"
#include "engine/scene/InputRouter.h"
#include "engine/widgets/Widgets.h"
#include "game/core/startup/LoadingScreen.h"
#include "play/Scenario.h"
#include "play/TutorialTaps.h"

namespace tarnwick {
namespace {

using Json = nlohmann::ordered_json;

enum class Beginning { NewAccount, LateGame, DamagedSave };

constexpr const char* kTyped[] = {"1",
                                  "0",
                                  "250",
                                  "99999999999999999999",
                                  "-5",
                                  "1e308",
                                  "nan",
                                  "",
                                  "Rowan",
                                  "hunter2hunter2",
                                  "a@b.co",
                                  "Ωmega 龍",
                                  "<color=#ff0000>x",
                                  "The Order of the Very Long Name Indeed"};

int FromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? ParseInt(text).value() : fallback;
}

class RandomPlay : public Scenario, public testing::WithParamInterface<std::tuple<Beginning, int>> {
protected:
    RandomPlay() {
        options.host.seed = seed;
        options.host.pixels = {400, static_cast<float>(640 + Below(261))};
        options.framesPerSecond = 10;
    }

    void Begin() {
        const Beginning beginning = std::get<0>(GetParam());
        if (beginning == Beginning::NewAccount) return Launch();
        StartWithDocument(ReadFile(AssetPath("fixtures/late-game.json")).value());
        if (beginning == Beginning::LateGame) return;

        Json save = Json::parse(WritePlayer(Live()));
        Damage(save);
        for (const char* key : {"appVersion", "maintenanceLevel", "introductionFinished"}) {
            save[key] = Json::parse(WritePlayer(Live()))[key];
        }
        StartWithDocument(save.dump());
    }

    void Act() {
        struct Move {
            int weight;
            void (RandomPlay::*make)();
        };
        static constexpr Move kMoves[] = {
            {840, &RandomPlay::Touch},   {30, &RandomPlay::TapTwice},        {30, &RandomPlay::TapPair},
            {70, &RandomPlay::Linger},   {4, &RandomPlay::PressBack},        {8, &RandomPlay::Leave},
            {2, &RandomPlay::EndTheApp}, {6, &RandomPlay::ChangeTheNetwork}, {10, &RandomPlay::MendTheNetwork}};
        if (Phone().HasQuit()) return EndTheApp();
        int roll = Below(1000);
        for (const Move& move : kMoves) {
            if ((roll -= move.weight) < 0) return (this->*move.make)();
        }
    }

    void CheckCounts() {
        if (Phone().HasQuit() || LoadingScreen::instance->object.IsActive()) return;
        for (const auto& [id, count] : Live().inventory) {
            ASSERT_TRUE(std::isfinite(count) && count >= 0) << "item " << id << ": " << count;
        }
    }

    // While the introduction runs, the control that Pim names, or his bubble, can be tapped: at once, or once the
    // game's own slides are over. Not while the step waits on the game (a timer, the fight, a fade), nor while a dialog
    // of the game's own is on show.
    void CheckTheWayOn() {
        const auto leadsOn = [this] {
            if (Phone().HasQuit() || LoadingScreen::instance->object.IsActive() || !IntroductionHasTheScreen()) {
                return true;
            }
            const int step = TutorialManager::instance->CurrentStep();
            const std::string target = kTutorialTaps[step];
            return target.empty() || step == kFightStep || Puppet::CanTap(target) || Puppet::CanTap("#speechBubble");
        };
        for (double waited = 0; !leadsOn(); waited += kFrame) {
            if (waited >= kSlideSeconds) {
                const int step = TutorialManager::instance->CurrentStep();
                ADD_FAILURE() << "Stranded at step " << step << ": \"" << kTutorialTaps[step]
                              << "\" cannot be tapped. On show: " << testing::PrintToString(Texts());
                return;
            }
            Wait(kFrame);
        }
    }

    // The introduction runs, and nothing of the game's own lies over the middle of the screen: neither a dialog or a
    // fade above it nor one below it that its spotlight gives way to.
    static bool IntroductionHasTheScreen() {
        Object& root = SceneRoot();
        const Object& introduction = root.Widget<Object>("tutorialScreen");
        if (!introduction.IsShown() || !root.Widget<Object>("spotlight").IsShown()) return false;
        const Vec2 middle = Screen::Size() * 0.5f;
        for (int layer = root.ChildCount() - 1; !introduction.IsInside(root.Child(layer)); --layer) {
            if (root.Child(layer).HitTest(middle)) return false;
        }
        return true;
    }

    // However it has been played meanwhile, a new player's introduction is finished by taps alone, on a line that
    // holds: the step that Pim is at always offers the control that leads on.
    void FinishTheIntroduction() {
        MendTheNetwork();
        for (int left = kTapsToFinish; left > 0 && !HasFailure(); --left) {
            if (Phone().HasQuit()) {
                Kill(0);
                AwaitPlay();
            } else if (IsPlaying() && Live().introductionFinished) {
                return;
            } else {
                Touch();
            }
        }
        if (!HasFailure())
            ADD_FAILURE() << "The introduction is not over. On show: " << testing::PrintToString(Texts());
    }

    std::string History() const {
        std::string text = fmt::format("seed {}, after:", seed);
        for (const std::string& line : history) text += "\n  " + line;
        return text;
    }

private:
    // Game seconds that the start-up, or a screen, may take before the player can go on.
    static constexpr int kPatienceSeconds = 30;
    // Game seconds that the game may take to bring back on show what Pim points at.
    static constexpr double kSlideSeconds = 2;
    static constexpr double kFrame = 0.1;
    // Many times what the introduction takes a player who taps the bubble as often as what Pim names.
    static constexpr int kTapsToFinish = 3000;

    int Below(size_t count) { return static_cast<int>(dice() % count); }
    template <class T>
    T OneOf(std::initializer_list<T> choices) {
        return choices.begin()[Below(choices.size())];
    }

    void Note(std::string action) {
        if (tracing) fmt::print(stderr, "{}\n", action);
        history.push_back(std::move(action));
        if (history.size() > 25) history.pop_front();
    }

    // Keeps the document readable, since one that is not is never played, but gives it values that no game wrote.
    void Damage(Json& value) {
        if (value.is_structured()) {
            if (value.is_array() && !value.empty() && Below(25) == 0) value.erase(Below(value.size()));
            for (Json& inner : value) Damage(inner);
        } else if (Below(20) != 0) {
            return;
        } else if (value.is_string()) {
            value = OneOf<const char*>({"", "-1", "0", "999999", "12+99", "2147483647", "12/31/9999 23:59:59", "NaN"});
        } else if (value.is_number()) {
            value = OneOf({0, -1, -2147483647, 2147483647, 1000000});
        } else if (value.is_boolean()) {
            value = !value.get<bool>();
        }
    }

    std::vector<Puppet::ControlInfo> AwaitSomethingToTap() {
        for (int waited = 0; waited < kPatienceSeconds && !Phone().HasQuit(); ++waited) {
            if (auto controls = Puppet::Controls(); !controls.empty()) return controls;
            Wait(1);
        }
        if (!Phone().HasQuit()) ADD_FAILURE() << "Nothing to tap. On show: " << testing::PrintToString(Texts());
        return {};
    }

    void Touch() {
        // First a kind of control and then one of that kind, or the hundreds of tiles would crowd out all else.
        std::map<std::string, std::vector<std::string>> kinds;
        for (const Puppet::ControlInfo& control : AwaitSomethingToTap()) {
            const std::string name = control.path.substr(control.path.rfind('/') + 1);
            const bool namedAfterItem = name[0] >= 'A' && name[0] <= 'Z';
            kinds[namedAfterItem ? "" : name.substr(0, name.find('['))].push_back("#" + control.path);
        }
        if (kinds.empty()) return;
        const auto& paths = std::next(kinds.begin(), Below(kinds.size()))->second;
        const std::string target = paths[Below(paths.size())];

        const bool held = Below(40) == 0;
        Note((held ? "hold " : "tap ") + target);
        Hold(target, held ? 1.5 : 0);
        if (Phone().HasQuit() || !Puppet::IsTyping()) return;
        const std::string typed = kTyped[Below(std::size(kTyped))];
        Note("type " + typed);
        Phone().Hand().TypeOver(typed);
    }

    // Two thumbs: a tap on something that can be tapped and, in the same frame, one on any control on show, which may
    // lie beneath what the first tap opens.
    void TapTwice() {
        Engine& engine = Phone().GetEngine();
        const Rect screen = Rect::Between({}, Screen::Size());
        std::vector<Vec2> tappable, anywhere;
        for (Control* control : SceneRoot().FindAll<Control>()) {
            const Vec2 middle = control->ScreenRect().Center();
            if (!control->IsShown() || !screen.Contains(middle)) continue;
            anywhere.push_back(middle);
            if (control->IsInteractable() && engine.input->ControlAt(SceneRoot(), middle) == control) {
                tappable.push_back(middle);
            }
        }
        if (tappable.empty()) return Linger();
        const Vec2 first = tappable[Below(tappable.size())], second = anywhere[Below(anywhere.size())];
        Note(fmt::format("tap {},{} and {},{} at once", first.x, first.y, second.x, second.y));
        for (const Vec2 point : {first, second}) {
            engine.Post({InputEvent::Kind::PointerDown, point});
            engine.Post({InputEvent::Kind::PointerUp, point});
        }
        // As a finger that comes next would, after what the taps opened has slid in.
        Wait(1);
        while (engine.input->HoldsTaps() && !Phone().HasQuit()) Wait(0.1);
    }

    // Two taps that land in one frame, each aimed as a finger aims: on one control twice, as a phone may deliver a tap,
    // or on it and the control nearest to it.
    void TapPair() {
        const std::vector<Puppet::ControlInfo> controls = AwaitSomethingToTap();
        if (controls.empty()) return;
        const Puppet::ControlInfo& first = controls[Below(controls.size())];
        const Puppet::ControlInfo* second = &first;
        if (Below(2) == 0) {
            const auto distance = [&](const Puppet::ControlInfo& other) {
                const Vec2 apart = other.rect.Center() - first.rect.Center();
                return &other == &first ? INFINITY : std::hypot(apart.x, apart.y);
            };
            second = &*std::ranges::min_element(controls, {}, distance);
        }
        Note(fmt::format("taps #{} and #{} at once", first.path, second->path));
        try {
            Phone().Hand().Taps({"#" + first.path, "#" + second->path});
        } catch (const DriveError& error) {
            // Two controls of one list that no scroll position shows together.
            Note(error.what());
        }
    }

    void Linger() {
        const double seconds = OneOf({0.5, 1.0, 1.0, 2.0, 5.0, 12.0, 65.0});
        Note(fmt::format("wait {}", seconds));
        Wait(seconds);
    }

    void PressBack() {
        Note("back");
        Back();
    }

    double Absence() { return OneOf({0.0, 5.0, 59.0, 90.0, kHour, 9 * kHour, kDay, 8 * kDay, 45 * kDay}); }

    void Leave() {
        const double seconds = Absence();
        Note(fmt::format("away {}", seconds));
        Phone().Away(seconds);
    }

    // What the backend holds must load, and nothing of it may be lost: the next start, once it plays, has at least
    // that, and one that cannot play on its own (it asks, offers a login or has lost the line) has left at least that
    // stored.
    void EndTheApp() {
        const bool killed = Below(2) == 0;
        const double seconds = Absence();
        Note(fmt::format("{} {}", killed ? "kill" : "restart", seconds));
        if (!killed) Phone().Close();
        const std::string account = AccountId();
        const std::optional<std::string> document = Phone().Stored("SaveData");
        const std::optional<Player> stored = document ? ReadPlayer(*document) : Player();
        ASSERT_TRUE(stored) << "The stored save does not load: " << *document;

        Kill(seconds);
        // Nothing was acknowledged yet.
        if (!document) return;
        AwaitPlay();
        if (IsPlaying() && AccountId() == account) return ExpectNoLess(Live(), *stored, "The restarted game");
        const std::optional<std::string> left = Operator().StoredUserData(account, "SaveData");
        ASSERT_TRUE(left) << "The stored save is gone";
        const std::optional<Player> kept = ReadPlayer(*left);
        ASSERT_TRUE(kept) << "The stored save no longer loads: " << *left;
        ExpectNoLess(*kept, *stored, "What the backend holds now");
    }

    // Until the start-up has ended or stops for the player.
    void AwaitPlay() {
        for (int waited = 0; waited < kPatienceSeconds && !IsPlaying() && !Phone().HasQuit(); ++waited) {
            if (!Puppet::Controls().empty()) return;
            Wait(1);
        }
    }

    static void ExpectNoLess(const Player& now, const Player& acknowledged, const char* holder) {
        for (const auto tally :
             {&Player::goldAcquired, &Player::monstersKilled, &Player::itemsSold, &Player::prestiges}) {
            EXPECT_GE(now.*tally, acknowledged.*tally) << holder << " has less than the backend had acknowledged";
        }
    }

    void ChangeTheNetwork() {
        const unsigned lostInTen = OneOf({1, 3, 10});
        const auto flaky = [=, luck = std::minstd_rand(dice())](const backend::WireRequest&) mutable {
            return luck() % 10 >= lostInTen;
        };
        const int trouble = Below(3);
        Note(fmt::format("network trouble {}, {} in ten", trouble, lostInTen));
        if (trouble == 0) Phone().FilterNetwork(flaky);
        if (trouble == 1) Phone().FilterReplies(flaky);
        if (trouble == 2) Phone().SlowReplies(2 * static_cast<int>(lostInTen));
    }

    void MendTheNetwork() {
        Note("network mended");
        Phone().FilterNetwork({});
        Phone().FilterReplies({});
        Phone().SlowReplies(1);
    }

    const int seed = FromEnvironment("TARNWICK_RANDOM_SEED", 0) + std::get<1>(GetParam());
    const bool tracing = FromEnvironment("TARNWICK_RANDOM_TRACE", 0);
    std::mt19937 dice{static_cast<unsigned>(seed)};
    std::deque<std::string> history;
};

TEST_P(RandomPlay, NeverCrashesStrandsThePlayerOrLosesASave) {
    Begin();
    for (int left = FromEnvironment("TARNWICK_RANDOM_ACTIONS", 1000); left > 0; --left) {
        EXPECT_NO_THROW(Act());
        CheckCounts();
        if (std::get<0>(GetParam()) == Beginning::NewAccount) CheckTheWayOn();
        ASSERT_FALSE(HasFailure()) << History();
    }
    if (std::get<0>(GetParam()) != Beginning::NewAccount) return;
    EXPECT_NO_THROW(FinishTheIntroduction());
    EXPECT_FALSE(HasFailure()) << History();
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay,
                         testing::Combine(testing::Values(Beginning::NewAccount, Beginning::LateGame,
                                                          Beginning::DamagedSave),
                                          testing::Values(0, 1)));

}  // namespace
}  // namespace tarnwick
