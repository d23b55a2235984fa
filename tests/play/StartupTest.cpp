/*
 * Plays the start-up of the game by taps and waits, with the network, the cloud variables, the
 * store's updates and the device's clock set by each case as it needs. A start goes through the
 * login, the account, the game data, the server's data and last the save, and the cases break it
 * at one of these points and check which message shows and whether its button leads on. What goes
 * into the record before Start serves as the mark that the same save came back. The clock cases
 * measure the game's time against the host's world time, which moving the device's clock leaves
 * alone. The last case needs no phone and checks the parsing of dates and the bounds of a week.
 */
#include <atomic>
#include <optional>

#include "backend/Accounts.h"
#include "backend/UserData.h"
#include "base/Json.h"
#include "engine/scene/Engine.h"
#include "game/core/AppSettings.h"
#include "game/core/EventManager.h"
#include "game/core/Platform.h"
#include "game/core/account/LoginManager.h"
#include "game/core/content/ItemDatabase.h"
#include "game/core/player/PlayerManager.h"
#include "game/core/startup/CloudVariablesManager.h"
#include "game/core/startup/FeatureManager.h"
#include "game/core/startup/GameManager.h"
#include "game/ui/feedback/Printer.h"
#include "play/Scenario.h"

namespace tarnwick {
namespace {

using device::Platform;
using device::UpdateAvailability;
using UpdateStage = device::ScriptedUpdates::Stage;

constexpr const char* kMaintenance =
    "Tarnwick is currently undergoing maintenance. Please try back later. Sorry for the inconvenience.";
constexpr const char* kUpdateRequired =
    "An update is required before you can play. Please update the app and try again.";

class Startup : public Scenario {
protected:
    // The filter returns true for a request that may pass, so only this path is lost and the steps
    // before it still succeed. It stays in force over restarts and retries until SetNetwork(true).
    // The path is captured by value because the filter outlives this call.
    void CutLineAt(const std::string& path) {
        Phone().FilterNetwork([path](const backend::WireRequest& request) { return request.path != path; });
    }
    void RequireBuild(int build) {
        SetCloudVariables([build](CloudVariables& variables) { variables.appVersion = build; });
    }
    // How far the game's clock is ahead of the world's.
    double ClockLead() { return GameManager::instance->GetUtcNow() - Phone().GetHost().WorldNow(); }
};

TEST_F(Startup, WalksThroughItsStepsBehindTheOverlay) {
    Start();
    // Restarted on the phone itself and without any time passing, so that the steps are still to
    // come. Each Wait(0) below then has to bring up exactly the next message.
    Phone().Restart(0);
    for (const char* step : {"Logging in...", "Fetching Account Data...", "Fetching Game Data...",
                             "Fetching Server Data...", "Loading..."}) {
        Wait(0);
        EXPECT_TRUE(Shows(step));
    }
    EXPECT_TRUE(ShowsPart("Tip: "));
    EXPECT_TRUE(Shows("Version: 1.0"));
    Settle();
    EXPECT_TRUE(IsPlaying());
    EXPECT_TRUE(Live().online);
}

TEST_F(Startup, RecoversFromALineCutAtAnyStep) {
    const std::pair<const char*, const char*> steps[] = {
        {backend::GetAccountInfoRequest::kPath, "Fetching Account Data..."},
        {backend::GetTitleDataRequest::kPath, "Fetching Game Data..."},
        {backend::GetTimeRequest::kPath, "Fetching Server Data..."},
        {backend::GetUserDataRequest::kPath, "Loading..."},
    };
    // An amount that a fresh account would not have, so finding it again shows that the old save
    // was loaded and not replaced.
    Give("Gold", 77);
    Start();
    for (const auto& [path, step] : steps) {
        SCOPED_TRACE(path);
        CutLineAt(path);
        Restart();
        EXPECT_TRUE(Shows(step));
        // The line is still cut here, so this retry must fail too and bring the message up a
        // second time, ready for the Dismiss below.
        Dismiss("Connection lost.", "Retry");
        Settle();

        Phone().SetNetwork(true);
        Dismiss("Connection lost.", "Retry");
        Settle();
        EXPECT_TRUE(IsPlaying());
        EXPECT_EQ(Count("Gold"), 77);
    }
}

TEST_F(Startup, ASecondRetryWhileTheStartUpIsUnderWayNeverStrandsThePlayer) {
    Give("Gold", 77);
    Start();
    // The first read of the save gets through, and the next two are lost.
    std::atomic<int> saveReads = 0;
    Phone().FilterNetwork([&](const backend::WireRequest& request) {
        if (request.path != backend::GetUserDataRequest::kPath) return true;
        const int read = ++saveReads;
        return read == 1 || read > 3;
    });
    // Slow replies keep the first read of the save under way long enough for the second Initialize
    // to fall into the middle of it.
    Phone().SlowReplies(10);
    Phone().Restart(0);
    for (double waited = 0; saveReads == 0; waited += 0.1) {
        ASSERT_LT(waited, kMinute) << "the save was never read";
        Wait(0.1);
    }
    // The retry of a message that waited behind the one that began this run, while its read of the save is on its way.
    LoginManager::instance->Initialize();
    // Retry is tapped as often as it is offered, since the two lost reads can lead to more than
    // one message. The loop gives up after a minute of waiting, and the check below it then fails.
    for (double waited = 0; waited < kMinute && !IsPlaying(); waited += 0.1) {
        if (Phone().Hand().CanTap("Retry")) Tap("Retry");
        Wait(0.1);
    }
    EXPECT_TRUE(IsPlaying());
    EXPECT_EQ(Count("Gold"), 77);
}

TEST_F(Startup, ALineCutAtTheLoginLeadsToTheLoginScreen) {
    Give("Gold", 77);
    Start();
    CutLineAt(backend::LoginWithCustomIDRequest::kPath);
    Restart();
    Phone().SetNetwork(true);
    Dismiss("Connection lost.", "Retry");
    // A failed login does not resume by itself after Retry: the player has to choose a way in. The
    // guest button must lead back to the same account, which the gold shows.
    Tap("#mainGuestButton");
    Settle();
    EXPECT_EQ(Count("Gold"), 77);
}

TEST_F(Startup, MaintenanceEndsARunningGameAndStopsTheNext) {
    Start();
    SetCloudVariables([](CloudVariables& variables) { variables.appOnline = false; });
    // The running game notices the changed variables only after a while, without a restart.
    Wait(kMinute);
    Dismiss(kMaintenance);
    EXPECT_TRUE(Phone().HasQuit());

    Restart();
    EXPECT_TRUE(Shows("Fetching Game Data..."));
    Dismiss(kMaintenance);
    EXPECT_TRUE(Phone().HasQuit());
}

TEST_F(Startup, ABuildBelowTheRequiredOneCannotPlay) {
    Start();
    for (const Platform platform : {Platform::Desktop, Platform::Android, Platform::IPhone}) {
        Phone().GetDevice().platform = platform;
        // The required build itself may still play and only a lower one is stopped. Setting it
        // here also undoes the higher requirement that the previous platform's pass left behind.
        RequireBuild(kBuildNumber);
        Restart();
        EXPECT_TRUE(IsPlaying());

        RequireBuild(kBuildNumber + 1);
        Restart();
        Dismiss(kUpdateRequired);
        EXPECT_TRUE(Phone().HasQuit());
    }
}

TEST_F(Startup, TheStoreInstallsARequiredUpdateAtOnceAndAnyOtherInTheBackground) {
    Phone().GetDevice().platform = Platform::Android;
    device::ScriptedUpdates& updates = Phone().GetDevice().updates;
    // When the store cannot be asked about updates, the start stops with the connection message
    // instead of letting the game begin.
    updates.availability = UpdateAvailability::QueryFailed;
    RequireBuild(kBuildNumber + 1);
    Start();

    updates.availability = UpdateAvailability::Available;
    Dismiss("Connection lost.", "Retry");
    Settle();
    EXPECT_EQ(updates.stage, UpdateStage::Immediate);
    EXPECT_FALSE(IsPlaying());

    // With the immediate update over and the requirement back at this build, the same available
    // update no longer blocks: the retry leads into the game while the download runs beside it.
    updates.EndStage();
    RequireBuild(kBuildNumber);
    Settle();
    Dismiss("Connection lost.", "Retry");
    Settle();
    EXPECT_TRUE(IsPlaying());
    EXPECT_EQ(updates.stage, UpdateStage::Downloading);
    updates.EndStage();
    EXPECT_EQ(updates.stage, UpdateStage::Installed);
}

TEST_F(Startup, OnlyATesterHasTheConsole) {
    Start();
    EXPECT_FALSE(CanTap("Console"));
    SetCloudVariables([&](CloudVariables& variables) { variables.testers = {AccountId()}; });
    Wait(kMinute);
    Printer::Warning("a line for the tester");
    Tap("Console");
    EXPECT_TRUE(ShowsPart(AccountId()));
    EXPECT_TRUE(ShowsPart("a line for the tester"));

    // Remote values that cannot be read change nothing; readable ones replace the record whole.
    Operator().SetCloudVariables(R"({"testers": 5})");
    Wait(kMinute);
    EXPECT_TRUE(PlayerManager::instance->IsTester());
    // This record names no testers, so replacing the old one whole also drops the account from the
    // list.
    Operator().SetCloudVariables(R"({"playerDataSaveTime": 60})");
    Wait(kMinute);
    EXPECT_FALSE(PlayerManager::instance->IsTester());
    EXPECT_TRUE(IsPlaying());
}

TEST_F(Startup, AReviewIsThankedForOnce) {
    SetHeroLevel(10);
    Start();
    FeatureManager::instance->PromptForReview();
    Settle();
    Tap("Yes");
    EXPECT_TRUE(Phone().GetDevice().reviews.launched);
    Dismiss("Thanks for your review!");
    // The message must be gone after one dismissal, with no second copy waiting behind it.
    EXPECT_FALSE(Shows("Thanks for your review!"));
    EXPECT_TRUE(Live().reviewedGame);
}

TEST_F(Startup, ADeviceClockMovedEitherWayDoesNotMoveTheGames) {
    Start();
    for (const double offset : {kDay, -kDay, 90.0}) {
        SCOPED_TRACE(offset);
        Phone().GetHost().SetDeviceClockOffset(offset);
        Settle();
        // Allows the game's clock to be between 1.1 seconds behind the world's and 0.1 ahead. Even
        // the smallest offset, 90 seconds, would fall far outside that if it leaked in.
        EXPECT_NEAR(ClockLead(), -0.5, 0.6);
        Away(0);
        EXPECT_NEAR(ClockLead(), -0.5, 0.6);
    }
}

// A player who moves the device's clock, while away or before a start, is paid for the time that really passed: as
// much as in the same span with the clock left alone.
TEST_F(Startup, ADeviceClockMovedEitherWayGainsNothing) {
    const std::string log = "Item_" + Id("Normal Log");
    const std::string booster = Id("Medium XP Elixir");
    // The node is unlocked and its collector bought and running, so logs come in without a tap,
    // both in play and while away.
    record.unlockedElements = record.unlockedAutos = record.activeAutos = {log};
    record.boosts[booster] = 3 * kHour;
    record.spins = 3;
    // The daily cycle begins now, so an offset of a day that was believed would count as a new
    // day. The spins staying at 3 in each pass rule that out.
    record.dailyCycle = TimeText();
    Start();
    const DateTime begun = Phone().GetHost().WorldNow();
    // Filled by the first pass, so the offset of 0.0 has to stay first in the list: its gain is
    // the measure for the others.
    std::optional<double> fairGain;
    for (const double offset : {0.0, kDay, -kDay, 3 * kHour, -3 * kHour}) {
        SCOPED_TRACE(offset);
        const double logs = Count("Normal Log");
        Phone().GetHost().SetDeviceClockOffset(offset);
        Away(30);
        Restart(30);
        // The clock is put back before the gain is taken, so each pass covers a move in both
        // directions.
        Phone().GetHost().SetDeviceClockOffset(0);
        Wait(1);

        const double gain = Count("Normal Log") - logs;
        if (!fairGain) fairGain = gain;
        EXPECT_GT(gain, 0);
        EXPECT_NEAR(gain, *fairGain, 1);
        // The booster runs down by world time over all passes so far, not by the device's: an
        // offset of three hours would otherwise use it up or leave it too full.
        EXPECT_NEAR(Live().boosts.Get(booster), 3 * kHour - (Phone().GetHost().WorldNow() - begun), 5);
        EXPECT_EQ(Live().spins, 3);
    }
}

TEST_F(Startup, WithoutTheBackendTheClockRunsForTwoMinutesOnly) {
    // Keeps the 130 seconds of waiting below to about 650 frames.
    options.framesPerSecond = 5;
    Start();
    Phone().SetNetwork(false);
    Wait(100);
    EXPECT_NEAR(ClockLead(), 0, 2);
    Wait(30);
    // After 130 seconds offline, a clock that had merely stopped at two minutes would be some 10
    // behind. More than 120 behind means that it reads earlier than about the tenth second after
    // the cut.
    EXPECT_LT(ClockLead(), -120);

    Phone().SetNetwork(true);
    Settle();
    EXPECT_NEAR(ClockLead(), 0, 2);
}

TEST_F(Startup, TheServersMonthDecidesTheEventCurrency) {
    options.host.now = DateTime::From(2025, 9, 30, 23);
    // The device already shows 1 October while the world is at 23:00 on 30 September, so a
    // currency here would come from the wrong clock. Two hours away take the world to 01:00 on 1
    // October.
    Phone().GetHost().SetDeviceClockOffset(kDay);
    Start();
    EXPECT_EQ(EventManager::GetCurrentActiveEventCurrency(), nullptr);
    Away(2 * kHour);
    EXPECT_EQ(EventManager::GetCurrentActiveEventCurrency(), ItemDatabase::instance->candyCorn);
}

TEST_F(Startup, TheBatterySaverLowersTheFrameRateAndIsRemembered) {
    // Stored switches are read without regard to case, so this one turns the music off. A text
    // that is neither true nor false, as for the sound, leaves the setting on.
    Phone().GetDevice().store.SetString("Player_Music_Enabled", "FALSE");
    Phone().GetDevice().store.SetString("Player_Sound_Enabled", "perhaps");
    Start();
    EXPECT_EQ(Engine::Current().TargetFrameRate(), 60);
    AppSettings::batterySaverEnabled = true;
    Restart();
    EXPECT_EQ(Engine::Current().TargetFrameRate(), 30);
    EXPECT_FALSE(AppSettings::musicEnabled);
    EXPECT_TRUE(AppSettings::soundEnabled);
    EXPECT_EQ(Phone().GetDevice().store.GetString("Player_Battery_Saver_Enabled"), "True");
}

TEST(GameClock, ReadsDatesAndWeeks) {
    // The month comes first and the hour is on the twelve-hour clock: 7 March, 18:05:09. Text that
    // is no date gives the minimum instead of failing.
    EXPECT_EQ(GameManager::Parse("3/7/2024 6:05:09 PM"), DateTime::From(2024, 3, 7, 18, 5, 9));
    EXPECT_EQ(GameManager::Parse("soon"), DateTime::Min());
    const DateTime sunday = DateTime::From(2024, 3, 3);
    // A week runs from Sunday at midnight to the last second of Saturday, here 3 to 9 March; one
    // second before that Sunday belongs to the week before.
    EXPECT_TRUE(GameManager::DatesInSameWeek(sunday, sunday.AddDays(7).AddSeconds(-1)));
    EXPECT_FALSE(GameManager::DatesInSameWeek(sunday, sunday.AddSeconds(-1)));
}

}  // namespace
}  // namespace tarnwick
