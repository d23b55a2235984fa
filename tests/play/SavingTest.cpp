#include <atomic>

#include <fmt/core.h>

#include "backend/UserData.h"
#include "base/Files.h"
#include "game/core/AppSettings.h"
#include "game/core/content/ItemDatabase.h"
#include "game/core/player/PlayerManager.h"
#include "game/core/save/SaveManager.h"
#include "game/social/guild/GuildManager.h"
#include "play/Scenario.h"
#include "play/TutorialTaps.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::Pair;

constexpr const char* kLocked = "Account has not logged out from previous session. Please wait a moment and try again.";
constexpr const char* kUnreadable = "Your save could not be read. It has been left untouched. Please contact support.";
constexpr const char* kNotSaved =
    "Your progress could not be saved. Would you like to try again?\n\nIf you quit without saving, your progress since "
    "the last save will be lost.";
constexpr const char* kRestoreOffer = "You have a save backed up. Would you like to restore it?";

// The count of meals stands for any progress.
class Saving : public Scenario {
protected:
    Saving() { options.framesPerSecond = 10; }

    static void Progress(double meals) { PlayerManager::instance->player.foodEaten = meals; }

    // Stores, and gives, what another device that is still playing has just saved.
    std::string PlayElsewhere(double meals) {
        Player elsewhere = record;
        elsewhere.foodEaten = meals;
        elsewhere.online = true;
        elsewhere.deviceId = "another device";
        elsewhere.saveTime = TimeText();
        Operator().StoreUserData(AccountId(), "SaveData", WritePlayer(elsewhere));
        return WritePlayer(elsewhere);
    }

    // Gives the backup of a first run, after which the save is replaced.
    std::string StartWithBackupBeside(const std::string& document) {
        record.foodEaten = 5;
        record.saveTime = TimeText(-kHour);
        Start();
        const std::string backup = Phone().Stored("Backup").value();
        StartWithDocument(document);
        return backup;
    }

    std::vector<std::pair<std::string, double>> Reminders() {
        std::vector<std::pair<std::string, double>> reminders;
        for (const device::Notification& each : Phone().GetDevice().notifications.scheduled) {
            reminders.emplace_back(each.title, std::round(each.delaySeconds / kMinute));
        }
        return reminders;
    }
};

TEST_F(Saving, HappensOnTheTimerAtAPauseAndAtTheEnd) {
    Start();
    Progress(1);
    Wait(50);
    EXPECT_EQ(Saved().foodEaten, 0);
    Wait(10);
    EXPECT_EQ(Saved().foodEaten, 1);

    Progress(2);
    Away(10);
    EXPECT_EQ(Saved().foodEaten, 2);
    EXPECT_FALSE(Saved().online);
    EXPECT_TRUE(Live().online);
    EXPECT_TRUE(IsPlaying());

    Progress(3);
    Restart();
    Progress(4);
    Kill();
    EXPECT_EQ(Live().foodEaten, 3);
}

TEST_F(Saving, AnUnforcedSaveWaitsForAFullIntervalSinceTheLastStamp) {
    Start();
    Wait(20);
    Progress(1);
    SaveManager::instance->InitiateDataSave(false, false);
    EXPECT_EQ(Live().saveTime, TimeText());
    Settle();
    EXPECT_EQ(Saved().foodEaten, 0);
}

TEST_F(Saving, TheTimeAwayCountsOnceWhenTheAppIsKilledRightAfterItsStart) {
    const std::string booster = Id("Medium XP Elixir");
    record.boosts[booster] = 3 * kHour;
    Start();
    Restart(kHour);
    Kill();
    EXPECT_NEAR(Live().boosts.Get(booster), 2 * kHour, kMinute);
}

TEST_F(Saving, TheDocumentDoesNotGiveAwayTheGuestsLogin) {
    const device::Identity& identity = Phone().GetDevice().identity;
    record.deviceId = identity.UniqueIdentifier();
    Start();
    for (const char* key : {"SaveData", "Backup"}) {
        EXPECT_EQ(Saved(key).deviceId, identity.Fingerprint());
        EXPECT_THAT(Phone().Stored(key).value(), Not(HasSubstr(identity.UniqueIdentifier())));
    }
}

// Other players' devices and earlier versions read the stored text, so its form is fixed: the fixture holds a new
// record's document, every member in its place with its type and first value.
TEST_F(Saving, TheDocumentKeepsItsExactForm) {
    std::string newRecord = ReadFile(AssetPath("fixtures/new-record.json")).value();
    while (newRecord.ends_with('\n')) newRecord.pop_back();
    EXPECT_EQ(WritePlayer({}), newRecord);

    record.inventory = {{Id("Gold"), 12}, {Id("Normal Log"), 3}};
    Start();
    Wait(kMinute);
    const std::string stored = Phone().Stored("SaveData").value();
    EXPECT_EQ(WritePlayer(Saved()), stored) << "the service stores the record's own text, and nothing beside it";
    EXPECT_THAT(stored, HasSubstr(fmt::format(R"("inventory":{{"m_keys":["{}","{}")", Id("Gold"), Id("Normal Log"))));
    EXPECT_THAT(stored, Not(HasSubstr("meleeAttack")));
}

TEST_F(Saving, TheBackKeyQuitsOnceTheRecordIsSafeOrThePlayerLetsItGo) {
    for (const bool letGo : {false, true}) {
        Start();
        Progress(1);
        Phone().SetNetwork(false);
        Back();
        Back();
        Dismiss("Are you sure you want to quit the game?", "Yes");
        for (int attempt = 0; attempt < 2; ++attempt) {
            Settle();
            ASSERT_FALSE(Phone().HasQuit());
            Dismiss(kNotSaved, "Yes");
        }
        Settle();
        Phone().SetNetwork(!letGo);
        Dismiss(kNotSaved, letGo ? "No" : "Yes");
        Settle();
        EXPECT_TRUE(Phone().HasQuit());
        EXPECT_EQ(Saved().foodEaten, letGo ? 0 : 1);
    }
}

TEST_F(Saving, ThreeConnectionLossesPassSilently) {
    Start();
    for (const double meals : {1, 2}) {
        Progress(meals);
        Phone().SetNetwork(false);
        for (int loss = 1; loss <= 4; ++loss) {
            SaveManager::instance->InitiateDataSave(true, false);
            Settle();
            EXPECT_EQ(static_cast<bool>(Shows("Connection lost.")), loss == 4);
        }
        Phone().SetNetwork(true);
        Tap("Retry");
        EXPECT_EQ(Saved().foodEaten, meals);
    }
}

TEST_F(Saving, AReturnWithoutANetworkKeepsWhatWasNotYetSaved) {
    Start();
    Progress(1);
    Phone().SetNetwork(false);
    Away(10);
    Phone().SetNetwork(true);
    Dismiss("Connection lost.", "Retry");
    EXPECT_TRUE(IsPlaying());
    EXPECT_EQ(Live().foodEaten, 1);
}

TEST_F(Saving, ANewLoginKeepsWhatWasNotYetSavedAndCountsTheTimeAwayOnce) {
    const std::string booster = Id("Medium XP Elixir");
    record.boosts[booster] = 5 * kHour;
    Start();
    Progress(1);
    Phone().SetNetwork(false);
    Away(kHour);
    Phone().SetNetwork(true);
    Dismiss("Connection lost.", "Retry");
    Settle();
    EXPECT_TRUE(IsPlaying());
    EXPECT_EQ(Saved().foodEaten, 1);

    // The machine sleeps without a pause.
    Progress(2);
    Phone().GetHost().Advance(kHour);
    Phone().Resume();
    Settle();
    EXPECT_EQ(Saved().foodEaten, 2);
    EXPECT_NEAR(Live().boosts.Get(booster), 3 * kHour, kMinute);
}

TEST_F(Saving, ALateFailureDoesNotTakeTheRetryFromAReturn) {
    Start();
    Phone().SetNetwork(false);
    Away(10);
    for (int loss = 0; loss < 4; ++loss) SaveManager::instance->GetNews();
    Settle();
    Phone().SetNetwork(true);
    Dismiss("Connection lost.", "Retry");
    Settle();
    EXPECT_TRUE(IsPlaying());
}

// The next return gets through and leaves the retry of the one before on show, which has nothing left to do.
TEST_F(Saving, ARetryThatALaterReturnHasOvertakenLeavesTheGamePlaying) {
    Start();
    Phone().SetNetwork(false);
    Away(10);
    EXPECT_TRUE(Shows("Connection lost."));
    Phone().SetNetwork(true);
    Away(0);
    EXPECT_TRUE(IsPlaying());
    Dismiss("Connection lost.", "Retry");
    Settle();
    EXPECT_TRUE(IsPlaying());
}

TEST_F(Saving, TheLockHoldsOnlyForARecentRecordOfAnotherDevice) {
    const device::Identity& identity = Phone().GetDevice().identity;
    const struct {
        bool online;
        std::string deviceId;
        double age;
        bool locked;
    } cases[] = {
        {true, "another device", 30, true},
        {true, "another device", 60, false},
        {false, "another device", 0, false},
        {true, identity.Fingerprint(), 0, false},
        {true, identity.UniqueIdentifier(), 0, false},
    };
    for (const auto& each : cases) {
        record.online = each.online;
        record.deviceId = each.deviceId;
        record.saveTime = TimeText(-each.age);
        Start();
        EXPECT_EQ(static_cast<bool>(Shows(kLocked)), each.locked) << each.deviceId << ", " << each.age;
        EXPECT_NE(static_cast<bool>(IsPlaying()), each.locked);
    }
}

TEST_F(Saving, AMachineThatSleptWithoutAPauseReadsTheRecordAnew) {
    Start();
    Phone().GetHost().Advance(kHour);
    const std::string elsewhere = PlayElsewhere(9);
    Phone().Resume();
    Settle();
    EXPECT_TRUE(Shows(kLocked));
    EXPECT_EQ(Phone().Stored("SaveData"), elsewhere);
}

TEST_F(Saving, WhatAnotherDevicePlayedIsNeverOverwritten) {
    Start();
    const std::optional<std::string> backup = Phone().Stored("Backup");
    Phone().Pause();
    Phone().GetHost().Advance(kHour);
    const std::string elsewhere = PlayElsewhere(9);

    // The app is left again at every moment of its return, and then under the lock's message.
    for (int frame = 0; frame < 10; ++frame) {
        Phone().Resume();
        Wait(0);
        Phone().Pause();
    }
    Phone().Resume();
    Settle();
    EXPECT_TRUE(Shows(kLocked));
    Restart();
    EXPECT_EQ(Phone().Stored("SaveData"), elsewhere);
    EXPECT_EQ(Phone().Stored("Backup"), backup);

    Wait(kMinute);
    Dismiss(kLocked, "Retry");
    Settle();
    EXPECT_TRUE(IsPlaying());
    EXPECT_EQ(Live().foodEaten, 9);
}

TEST_F(Saving, ACycleThatAnotherDeviceFinishedIsNotPaidAgain) {
    const std::string node = PlayerManager::ItemKey(Id("Normal Log"));
    record.unlockedElements = {node};
    record.timers[node] = TimeText(8);
    Start();
    Phone().Pause();
    record.timers.Clear();
    PlayElsewhere(9);
    Phone().GetHost().Advance(kHour);
    Phone().Resume();
    Wait(15);
    EXPECT_EQ(Live().foodEaten, 9);
    EXPECT_EQ(Count("Normal Log"), 0);
    EXPECT_FALSE(Shows("Welcome Back!"));
}

TEST_F(Saving, ANewLoginInTheIntroductionKeepsTheRecordThatCouldNotYetBeSaved) {
    Launch();
    Tap("#mainGuestButton");
    Settle();
    Tap("#confirmChanges");
    Tap("Yes");
    Wait(1);
    ASSERT_TRUE(Live().createdCharacter);
    const std::vector<std::string> introduction = Texts();

    // Long enough for the backend to have forgotten the login, which the next poll then renews.
    Away(45 * kDay);
    Wait(kMinute);
    Settle();
    EXPECT_TRUE(IsPlaying());
    EXPECT_TRUE(Live().createdCharacter);
    EXPECT_FALSE(CanTap("#confirmChanges"));
    EXPECT_EQ(Texts(), introduction);
    EXPECT_EQ(Phone().Stored("SaveData"), std::nullopt);
}

// Nothing of the introduction can be uploaded, so a record that another device has played on since must be taken on
// the return: finishing the introduction here would upload over it.
TEST_F(Saving, AReturnDuringTheIntroductionTakesWhatAnotherDeviceHasSavedSince) {
    Launch();
    Tap("#mainGuestButton");
    Settle();
    ASSERT_FALSE(Live().introductionFinished);
    Phone().Pause();
    Phone().GetHost().Advance(2 * kMinute);
    record.foodEaten = 9;
    record.saveTime = TimeText(-kMinute);
    Operator().StoreUserData(AccountId(), "SaveData", WritePlayer(record));
    Phone().Resume();
    Settle();
    EXPECT_TRUE(IsPlaying());
    EXPECT_TRUE(Live().introductionFinished);
    EXPECT_EQ(Live().foodEaten, 9);
}

// Nothing of the introduction is uploaded, yet the record knows up to when it was played.
class AwayInTheIntroduction : public NewHero {
protected:
    AwayInTheIntroduction() { options.framesPerSecond = 20; }

    // The new hero's collector of logs is on.
    static constexpr int kCollecting = 7;

    double LogsAfterAway(double seconds) {
        const double logs = Count("Normal Log");
        Away(seconds);
        TapUnlessCovered("Okay");
        return Count("Normal Log") - logs;
    }
};

TEST_F(AwayInTheIntroduction, PaysForTheTimeThatReallyPassed) {
    CreateHero();
    PlayUpTo(kCollecting);
    const double perMinute = LogsAfterAway(kMinute);
    EXPECT_GT(perMinute, 0);
    EXPECT_LE(perMinute, 10);
    EXPECT_LE(LogsAfterAway(1), 1);
    // Seconds played before going away were paid in play, not again for the time away. Each stretch ends between two
    // of the repeating saves, whose stamp would otherwise stand in for the pause's own.
    for (const double played : {20.0, 40.0, 50.0}) {
        Wait(played);
        EXPECT_LE(LogsAfterAway(1), 1) << "after " << played << " s of play";
    }
    // Hours count up to the cap, as for any player.
    const double capped = LogsAfterAway(6 * kHour);
    EXPECT_GT(capped, 100 * perMinute);
    EXPECT_NEAR(LogsAfterAway(5 * kHour), capped, 1);
    EXPECT_EQ(Step(), kCollecting);
}

// However long the player was away, the introduction goes on without a new login; a lapsed one is renewed only once
// the backend refuses it (the tutorial scenarios show that).
TEST_F(AwayInTheIntroduction, AReturnNeitherLogsInAgainNorAsksAgainForARefusedRestore) {
    Start();
    StartWithDocument(R"({"maintenanceLevel":10})");
    Tap("No");
    std::atomic<int> logins = 0;
    Phone().FilterNetwork([&](const backend::WireRequest& request) {
        if (request.path.starts_with("/Client/LoginWith")) ++logins;
        return true;
    });
    for (const double seconds : {5.0, 2 * kMinute}) {
        Phone().Pause();
        Phone().GetHost().Advance(seconds);
        Phone().Resume();
        bool loggingIn = false;
        for (int frame = 0; frame < 20; ++frame, Wait(0)) loggingIn = loggingIn || Shows("Logging in...");
        EXPECT_FALSE(loggingIn) << seconds;
        EXPECT_FALSE(ShowsPart(kRestoreOffer));
        EXPECT_TRUE(IsPlaying());
    }
    EXPECT_EQ(logins, 0);

    Restart();
    EXPECT_TRUE(ShowsPart(kRestoreOffer));
}

// Each return of over a minute reads the save again; a question left open is not asked a second time by it.
TEST_F(AwayInTheIntroduction, AnOpenRestoreQuestionIsAskedOnce) {
    Start();
    StartWithDocument(R"({"maintenanceLevel":10})");
    ASSERT_TRUE(ShowsPart(kRestoreOffer));
    for (int returns = 0; returns < 3; ++returns) {
        Away(2 * kMinute);
        Settle();
    }
    Tap("No");
    EXPECT_FALSE(ShowsPart(kRestoreOffer));
    EXPECT_TRUE(IsPlaying());
}

// A return that finds the save left unreadable by another device, while the question is open, is answered as such a
// save is at any other time: "No" says so and ends the game with the save untouched, rather than leaving it loading.
TEST_F(AwayInTheIntroduction, AnUnreadableSaveFoundWhileTheRestoreQuestionIsOpenIsAnsweredOnNo) {
    Start();
    StartWithDocument(R"({"maintenanceLevel":10})");
    ASSERT_TRUE(ShowsPart(kRestoreOffer));
    Operator().StoreUserData(AccountId(), "SaveData", "{broken");
    Away(2 * kMinute);
    Tap("No");
    Dismiss(kUnreadable);
    EXPECT_TRUE(Phone().HasQuit());
    EXPECT_EQ(Phone().Stored("SaveData"), "{broken");
}

TEST_F(Saving, ClosingAPausedAppUploadsNothing) {
    Start();
    Phone().Pause();
    Phone().GetHost().Advance(kHour);
    const std::string elsewhere = PlayElsewhere(9);
    Phone().Close();
    EXPECT_EQ(Phone().Stored("SaveData"), elsewhere);
}

TEST_F(Saving, ARecordOfANewerVersionIsLeftAlone) {
    record.appVersion = "1.1";
    Start();
    Away(10);
    Dismiss("Your account was last saved on a newer app version. Please update your app.");
    EXPECT_TRUE(Phone().HasQuit());
    EXPECT_EQ(Phone().Stored("SaveData"), WritePlayer(record));
    EXPECT_EQ(Phone().Stored("Backup"), std::nullopt);
}

TEST_F(Saving, AnUnreadableRecordIsLeftByteForByte) {
    // The last two would read with an empty map, which the next save would then store.
    for (const char* document :
         {R"({"introductionFinished":true,"inventory":{"m_ke)", R"({"currentHp":"many"})", "null",
          R"({"introductionFinished":true,"inventory":{"m_keys":["0","5"],"m_values":[40]}})",
          R"({"introductionFinished":true,"missionRewards":[{"m_keys":["0"]}]})"}) {
        StartWithDocument(document);
        Away(10);
        Dismiss(kUnreadable);
        EXPECT_TRUE(Phone().HasQuit());
        EXPECT_EQ(Phone().Stored("SaveData"), document);
        EXPECT_EQ(Phone().Stored("Backup"), std::nullopt);
    }

    // A member that names no field is ignored, whatever it holds.
    std::string former = WritePlayer(record);
    former.insert(1, R"("formerField":{"m_keys":[1]},)");
    StartWithDocument(former);
    EXPECT_TRUE(IsPlaying());
}

TEST_F(Saving, TheBackupIsOfferedForAnUnreadableRecord) {
    const std::string backup = StartWithBackupBeside("{broken");
    EXPECT_TRUE(ShowsPart(kRestoreOffer));
    Tap("No");
    Dismiss(kUnreadable);
    EXPECT_EQ(Phone().Stored("SaveData"), "{broken");
    EXPECT_EQ(Phone().Stored("Backup"), backup);

    Restart();
    Tap("Yes");
    Settle();
    EXPECT_TRUE(IsPlaying());
    EXPECT_EQ(Live().foodEaten, 5);
}

TEST_F(Saving, TheBackupIsOfferedForAnUnfinishedRecordUntilItIsRestored) {
    const std::string backup = StartWithBackupBeside(R"({"maintenanceLevel":10})");
    EXPECT_TRUE(ShowsPart("Backup date: " + ReadPlayer(backup)->backupTime));
    Phone().SetNetwork(false);
    Tap("Yes");
    Phone().SetNetwork(true);
    Dismiss("Connection lost.", "Retry");
    Settle();
    EXPECT_EQ(Phone().Stored("Backup"), backup);

    Tap("Yes");
    Settle();
    EXPECT_EQ(Live().foodEaten, 5);
}

TEST_F(Saving, BackendCurrenciesMoveIntoTheRecordOnce) {
    Give("Guild Coin", 10);
    Start();
    Operator().GrantCurrency(AccountId(), "PT", 5);
    Operator().GrantCurrency(AccountId(), "GC", -4);
    Wait(kMinute);
    Dismiss("You received 5 platinum!");
    EXPECT_FALSE(ShowsPart("You received"));

    Kill();
    EXPECT_EQ(Count("Platinum"), 5);
    EXPECT_EQ(Count("Guild Coin"), 6);
}

TEST_F(Saving, APauseInTheMiddleOfACurrencyMoveLosesNothing) {
    Start();
    for (int frames = 1; frames <= 10; ++frames) {
        Operator().GrantCurrency(AccountId(), "PT", 1);
        Phone().Restart(0);
        Wait(static_cast<double>(frames) / options.framesPerSecond);
        Phone().Pause();
        Kill(kHour);
        EXPECT_EQ(Count("Platinum"), frames);
    }
}

TEST_F(Saving, BackendCurrenciesWaitForARecordThatCanBeSaved) {
    record.introductionFinished = false;
    Start();
    Operator().GrantCurrency(AccountId(), "PT", 5);
    Wait(kMinute);
    record.introductionFinished = true;
    Start();
    EXPECT_EQ(Count("Platinum"), 5);
}

TEST_F(Saving, EverySaveSchedulesTheRemindersAfresh) {
    options.host.now = DateTime::From(2025, 6, 10, 23, 30);
    Start();
    Phone().Pause();
    EXPECT_THAT(Reminders(), ElementsAre(Pair("It's A New Day", 30)));
    Phone().Resume();
    Settle();

    Player& player = PlayerManager::instance->player;
    const Item& energy = *ItemDatabase::instance->guildEnergy;
    player.activeAutos = {"Item_" + Id("Normal Log")};
    GuildManager::instance->guild.guildId = "Larks";
    player.inventory[energy.itemId] = energy.GetUniqueAmount() - 3;
    // A mission of 90 minutes, under way for 30.
    player.missions = {{{"0", "1", "1", "90", "0", "0", TimeText(-30 * kMinute), "1"}}};
    player.missionPets = {{}};
    player.missionRewards = {{}};
    SaveManager::instance->InitiateDataSave(true, false);
    EXPECT_THAT(Reminders(), ElementsAre(Pair("Autos Stopped", 240), Pair("Mission Complete", 60),
                                         Pair("Guild Energy Full", 180), Pair("It's A New Day", 30)));

    AppSettings::notificationsEnabled = false;
    Phone().Close();
    EXPECT_THAT(Reminders(), ElementsAre());
}

}  // namespace
}  // namespace tarnwick
