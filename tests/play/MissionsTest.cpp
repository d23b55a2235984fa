/*
 * Plays missions from a prepared record through the menus: staging, sending, rushing, refreshing
 * and claiming. Offers write a row of strings, a pet list and a reward entry under the same slot
 * index, and opening fills the remaining slots, starts the game and shows the tab. Offers, gifts
 * and talents therefore go into the record first, and results are read from the live record, the
 * item counts or the screen. The last test draws missions directly instead of playing them.
 */
#include <set>

#include "game/core/content/ItemDatabase.h"
#include "game/core/content/PetDatabase.h"
#include "game/core/player/PlayerManager.h"
#include "game/hero/missions/Mission.h"
#include "game/ui/windows/MainWindow.h"
#include "game/ui/windows/TabBar.h"
#include "play/Scenario.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Missions : public Scenario {
protected:
    // The counter gives each offer its id and tells how many slots are filled, so it starts from
    // zero to put the first offer in slot 0.
    Missions() { record.missionElements = 0; }

    // Gives the next slot a ready mission for 40 water runestones.
    void Offer(int rank, int slots, int hours) {
        // Rank 2, two slots and two hours give 0, 2, 2, 120, 8, 0, an empty start time and 0 for
        // not under way. The length is in minutes, and the fifth column is twice the rank times
        // the slots.
        record.missions.push_back(
            {{std::to_string(record.missionElements++), std::to_string(rank), std::to_string(slots),
              std::to_string(60 * hours), std::to_string(2 * rank * slots), "0", "", "0"}});
        // Rows, pets and rewards are matched by index, so an offer has to extend all three lists.
        record.missionPets.emplace_back();
        record.missionRewards.push_back({{Id("Water Runestone"), 40}});
    }
    // The same, under way with the chick, and with that many seconds to go.
    void OfferUnderWay(int score, int hours, double secondsLeft) {
        Offer(1, 1, hours);
        std::vector<std::string>& row = record.missions.back().list;
        // For these offers of rank 1 with one slot the fifth column is 2, so a score of 2 makes
        // success certain and 0 makes failure certain. That keeps chance out of the tests.
        row[5] = std::to_string(score);
        // The start lies in the past by the length less the time left: three hours with 10 seconds
        // to go began 10790 seconds ago, and -1 means it ended a second ago.
        row[6] = TimeText(secondsLeft - hours * kHour);
        row[7] = "1";
        record.missionPets.back().list = {"0"};
    }
    // Every record owns five slots. Those that a scenario leaves free hold long missions under way without pets,
    // which neither take a pet nor end while it plays.
    void Open() {
        // A record that already counts five or more gets no fillers.
        while (record.missionElements < Player::kInitialMissions) {
            record.missions.push_back(
                {{std::to_string(record.missionElements++), "5", "5", "300", "50", "0", TimeText(), "1"}});
            record.missionPets.emplace_back();
            record.missionRewards.emplace_back();
        }
        Start();
        Tap("Missions");
    }

    std::vector<std::string> Team(int slot) {
        std::vector<std::string> names;
        for (const std::string& id : Live().missionPets.at(slot).list) {
            names.push_back(PetDatabase::instance->GetPetById(id)->petName);
        }
        return names;
    }
    static bool TabIsBadged() { return TabBar::instance->TabOf(MainWindow::kMissions).Find("NewIndicator"); }
};

TEST_F(Missions, OneIsStagedSentSurvivesARestartAndIsClaimedOnce) {
    Offer(2, 2, 2);
    Give("Chick Medal", 100);
    Give("Mouse Medal", 10);
    Give("Fox Medal", 100);
    Open();
    Tap("View");
    EXPECT_FALSE(CanTap("Send!"));
    // The mission has two places, so the mouse and the chick take them and the fox finds none.
    // Tapping the mouse again below frees its place for the fox, which leaves the chick first in
    // the team.
    for (const char* pet : {"#Mouse", "#Chick", "#Fox"}) Tap(pet);
    EXPECT_TRUE(Shows("Name: Lake\nRank: 2\nDuration: 2 hours\nSuccess chance: 62%"));
    for (const char* target : {"#Mouse", "#Fox", "Send!"}) Tap(target);
    EXPECT_THAT(Team(0), ElementsAre("Chick", "Fox"));

    // One of the two hours has passed, so the fox is still away and cannot be used, and the tab
    // has no badge yet.
    Restart(kHour);
    for (const char* target : {"Hero", "Pets", "#Fox"}) Tap(target);
    EXPECT_TRUE(Shows("On Mission: \nLake"));
    EXPECT_FALSE(CanTap("#cardUseButton"));
    EXPECT_FALSE(TabIsBadged());

    Restart(kHour);
    EXPECT_TRUE(TabIsBadged());
    Tap("Missions");
    Tap("Claim!");
    Dismiss("Mission Rewards");
    EXPECT_FALSE(TabIsBadged());

    // The restart shows that the claim was saved: a second one finds nothing, and the 40
    // runestones are there once.
    Restart();
    Tap("Missions");
    Tap("Claim All");
    Dismiss("No completed missions to claim!");
    EXPECT_EQ(std::tuple(Count("Water Runestone"), Count("Chick Medal"), Count("Fox Medal")), std::tuple(40, 104, 101));
    EXPECT_EQ(Live().missionsCompleted, 1);
    EXPECT_THAT(Team(0), IsEmpty());
}

TEST_F(Missions, SendAllGivesTheStrongestFreePetsToTheHighestRanksWithAHeadStart) {
    Offer(1, 1, 1);
    Offer(2, 2, 1);
    Offer(4, 2, 5);
    for (const char* medal : {"Dragon Medal", "Wolf Medal", "Fox Medal", "Chick Medal"}) Give(medal, 1000);
    Give("Unicorn Medal", 1000);
    // The active pet is not sent, so four pets are left for five places.
    record.activePet = PetDatabase::instance->GetPetByName("Unicorn")->petId;
    record.talents[Talent::MissionSpeed] = 2;
    record.meleeArmor = Id("Copper Platebody");
    record.meleeArmorEnchant = Enchant::Hastening;
    record.enchants[Enchant::Hastening] = 5;
    Open();
    Tap("Send All");
    EXPECT_THAT(Team(2), ElementsAre("Dragon", "Wolf"));
    // The fox goes alone although this mission has two places, which leaves the chick for the
    // lowest rank.
    EXPECT_THAT(Team(1), ElementsAre("Fox"));
    EXPECT_THAT(Team(0), ElementsAre("Chick"));
    // Five hours are 300 minutes, and the talent and the enchantment together take off 90 of them.
    // The tolerance of two seconds covers the time that the taps take.
    EXPECT_NEAR(PlayerManager::instance->GetMission(2).GetTimeSpan(), 210 * kMinute, 2);
}

TEST_F(Missions, PoorOddsAreConfirmedAndStagingThatIsNotSentIsDropped) {
    Offer(5, 5, 1);
    Give("Chick Medal", 10);
    Open();
    for (const char* target : {"View", "Autofill", "Send!"}) Tap(target);
    Dismiss("Are you sure you want to start this mission with a success chance of less than 50%?", "No");
    // Refusing the dialog sends nothing, and closing the menu then clears the stage, so the chance
    // is back at 0% and the team must be filled again.
    for (const char* target : {"#missionDetailsMenu/closeButton", "View"}) Tap(target);
    EXPECT_TRUE(ShowsPart("Success chance: 0%"));

    Tap("Autofill");
    // Unlike closing the menu, a minute away from the game keeps the staged team.
    Away(kMinute);
    Tap("Send!");
    Tap("Yes");
    EXPECT_THAT(Team(0), ElementsAre("Chick"));
}

TEST_F(Missions, AClaimSumsTheSuccessesAndKeepsToTheDaysEventCurrency) {
    options.host.now = DateTime::From(2027, 10, 12, 12);
    // Slots 0 and 2 have succeeded, slot 1 has failed, and slot 3 must still be running when
    // everything is claimed. Two rewards of 40 make the 80 shown.
    OfferUnderWay(2, 3, -1);
    OfferUnderWay(0, 3, -1);
    OfferUnderWay(2, 3, -1);
    OfferUnderWay(0, 3, 10);
    Give("Chick Medal", 1000);
    Open();
    // Set on the live player once the game runs. With 95 already earned, only 5 more are granted,
    // which puts the day's limit at 100.
    PlayerManager::instance->player.dailyEventCurrencyEarned = 95;
    Tap("Claim All");
    EXPECT_TRUE(Shows("80"));
    Tap("Okay");
    EXPECT_EQ(Live().missionsCompleted, 2);
    // The medals were already full at 1000, so the successes add none.
    EXPECT_EQ(Count("Chick Medal"), 1000);
    EXPECT_EQ(Count(ItemDatabase::instance->candyCorn->name), 5);

    Wait(10);
    Tap("Claim!");
    Dismiss("Mission(s) failed. You didn't receive any loot.");
}

TEST_F(Missions, ARefreshIsFreeOnceInHalfAnHour) {
    Offer(1, 1, 1);
    Give("Platinum", 25);
    Open();
    Tap("#refreshButton");
    Dismiss("Are you sure you want to refresh this mission?", "Yes");
    Away(10 * kMinute);
    Tap("#refreshButton");
    Dismiss("Are you sure you want to refresh this mission for 20 platinum?", "Yes");
    // The paid refresh left 5 of the 25 platinum, too few for another 20, so only refusing is
    // possible.
    Tap("#refreshButton");
    EXPECT_FALSE(CanTap("Yes"));
    Tap("No");
    Away(31 * kMinute);
    Tap("#refreshButton");
    Dismiss("Are you sure you want to refresh this mission?", "Yes");
    EXPECT_EQ(Count("Platinum"), 5);
}

// Each minute begun costs one platinum: the first mission has some 29 minutes and 20 seconds left when it is rushed.
TEST_F(Missions, ARushCostsATokenOrTheMinutesLeftAndNothingOnceTheMissionHasEnded) {
    OfferUnderWay(2, 1, 29 * kMinute + 45);
    OfferUnderWay(2, 2, kHour);
    OfferUnderWay(2, 3, 20);
    OfferUnderWay(2, 4, 30);
    Give("Platinum", 40);
    Give("Mission Rush Token", 1);
    Open();
    // This mission has 20 seconds left and ends while the dialog is open, so the late Yes must use
    // up neither the token nor platinum.
    Tap("#mission2/rushButton");
    Wait(20);
    Tap("Yes");
    // The token is offered first, and declining it leads to the price in platinum: 30 of the 40
    // are spent here.
    Tap("#mission0/rushButton");
    Tap("No");
    Dismiss("Are you sure you want to rush this mission for 30 platinum?", "Yes");
    Tap("#mission1/rushButton");
    Tap("Yes");
    EXPECT_EQ(Count("Mission Rush Token"), 0);

    // Some 10 seconds are left of the 30, and the wait outlasts them. The answer comes after the
    // end and costs nothing, so 10 platinum remain.
    Tap("#mission3/rushButton");
    Wait(15);
    Tap("Yes");
    EXPECT_EQ(Count("Platinum"), 10);
    Tap("Claim All");
    EXPECT_EQ(Live().missionsCompleted, 4);
}

TEST_F(Missions, OneThatEndsWhileItIsLookedAtKeepsItsPetsAndCannotBeSentAgain) {
    OfferUnderWay(2, 1, 5);
    Give("Chick Medal", 10);
    Open();
    Tap("#missionButton");
    // This tap must not take the chick off a mission under way; the two medals gained at the end
    // show that it was still in the team.
    Tap("#Chick");
    Wait(6);
    EXPECT_TRUE(Shows("In Progress"));
    EXPECT_FALSE(CanTap("#sendButton") || CanTap("Autofill"));
    Tap("#missionDetailsMenu/closeButton");
    Tap("Claim!");
    EXPECT_EQ(Count("Chick Medal"), 12);
}

TEST_F(Missions, TheLastSlotIsBoughtAndAMissionWithAnUnknownRewardIsReplaced) {
    Offer(1, 1, 1);
    record.missionRewards[0] = {{"no such item", 1}};
    // Nine slots are counted though only one row is written, so no fillers are added and just the
    // tenth slot, index 9, is left to buy.
    record.missionElements = 9;
    Give("Platinum", 2000);
    Open();
    EXPECT_FALSE(Live().missionRewards[0].Contains("no such item"));
    EXPECT_FALSE(CanTap("#mission9/missionButton"));
    Tap("#unlockMissionButton");
    Dismiss("Are you sure you want to unlock a new mission slot for 1K platinum?", "Yes");
    EXPECT_TRUE(CanTap("#mission9/missionButton"));
    EXPECT_FALSE(Shows("Unlock Mission Slot"));
    EXPECT_EQ(Count("Platinum"), 1000);
}

TEST_F(Missions, AStoredMissionThatNoDrawCouldMakeIsReplaced) {
    // Column and value of each damage; a million slots once made the details menu build a million empty places.
    const std::vector<std::pair<int, std::string>> damages = {{2, "1000000"}, {1, "0"}, {1, "2147483647"}, {3, "61"},
                                                              {3, "-60"},     {4, "0"}, {5, "-1"}};
    // Each pass spoils one column of an otherwise sound row, so the slot number equals the index
    // of the damage. Lengths are whole hours, for instance, which 61 minutes are not.
    for (const auto& [column, value] : damages) {
        Offer(1, 1, 1);
        record.missions.back().list[column] = value;
    }
    Offer(1, 1, 1);
    // Here the row is sound and only the amount of the reward is impossible.
    record.missionRewards.back() = {{Id("Water Runestone"), -40}};
    // A sound mission stands last to show that only damaged ones are replaced. With it the record
    // holds nine rows, so opening adds none.
    Offer(2, 3, 4);
    const std::vector<std::string> sound = record.missions.back().list;
    Open();

    for (size_t slot = 0; slot < damages.size(); ++slot) {
        const Mission mission = PlayerManager::instance->GetMission(static_cast<int>(slot));
        EXPECT_TRUE(mission.CouldHaveBeenDrawn()) << "slot " << slot;
        // No draw can produce the damaged value, so a replacement cannot match it by luck.
        EXPECT_NE(Live().missions[slot].list[damages[slot].first], damages[slot].second) << "slot " << slot;
    }
    for (const auto& [id, amount] : Live().missionRewards[damages.size()]) EXPECT_GT(amount, 0) << id;
    EXPECT_EQ(Live().missions[damages.size() + 1].list, sound);
}

TEST_F(Missions, DrawnRewardsGrowWithRankLengthAndTalentAndSkipFullMedals) {
    record.talents[Talent::MissionRewards] = 1;
    Give("Chick Medal", 1000);
    Start();
    std::set<std::string> names;
    // Rewards are random, so the rules are checked on many draws, enough to make it very likely
    // that every name turns up.
    for (int draw = 0; draw < 2000; ++draw) {
        const Mission mission(0);
        const int rank = mission.missionRank;
        names.insert(mission.GetName());
        // At rank 2 and three hours the missions share out 6 * 4 * 3 = 72 runestones: two kinds
        // get 36 each, and five kinds get 14.4 rounded up to 15.
        std::vector<double> stones;
        for (const auto& [id, amount] : mission.missionRewards) {
            const Item& item = *ItemDatabase::instance->GetItemById(id);
            ASSERT_NE(item.name, "Chick Medal");
            if (item.name.ends_with("Runestone")) {
                stones.push_back(amount);
            } else if (item.name == "Griffin Medal") {
                ASSERT_EQ(amount, rank);
            } else if (item.name == "Platinum") {
                ASSERT_TRUE(amount >= rank && amount <= rank + 4);
            } else if (item.name.ends_with("Parchment")) {
                // The upper end is one below the rank but at least 1: rank 1 gives exactly 1, rank
                // 5 gives 1 to 4.
                ASSERT_TRUE(amount >= 1 && amount <= std::max(1, rank - 1));
            }
        }
        // At least one runestone, and they share the count.
        ASSERT_THAT(stones,
                    testing::AllOf(testing::Not(IsEmpty()),
                                   testing::Each(std::ceil(6.0 * rank * rank * mission.GetHours() / stones.size()))));
    }
    // Every name but that of a mission without runestones.
    EXPECT_EQ(names.size(), 14);
    EXPECT_FALSE(names.contains("Adventure"));
}

}  // namespace
}  // namespace tarnwick
