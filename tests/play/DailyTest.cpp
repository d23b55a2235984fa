/*
 * Moves the game's clock through midnights, weeks and seasons, and checks what is drawn, shown,
 * paid and stored on the way. The tests put challenge and wheel rows into the record before Start,
 * so that loading has to accept or replace them, then pass time with Wait, Away or Restart.
 * Results are read from the live player, the saved record or the texts and buttons on screen.
 * Counts taken before a claim serve as the base for what it pays.
 */
#include <array>

#include "base/Numbers.h"
#include "game/progression/rewards/SpinManager.h"
#include "play/Fight.h"

namespace tarnwick {
namespace {

// Challenges, the wheel and the seasons.
class Daily : public Fight {
protected:
    // Noon on a Wednesday in June lies far from midnight, from the week's end and from the seasons
    // tested below.
    Daily() { options.host.now = DateTime::From(2027, 6, 9, 12); }

    void AddChallenge(int id, int type, const std::string& itemName, int progress, int required) {
        // A row holds id, type, item id or -1 for no item, progress, required amount and a flag,
        // all as text.
        record.challenges.push_back({{NumberText(id), NumberText(type), itemName.empty() ? "-1" : Id(itemName),
                                      NumberText(progress), NumberText(required), "False"}});
    }
    static std::string Claim(int row) { return "#challenge" + NumberText(row) + "/claimButton"; }
    // Away takes a length, so the game's present time is subtracted; the target must lie ahead of
    // it.
    void AwayUntil(DateTime time) { Away(time - *DateTime::Parse(TimeText())); }
};

TEST_F(Daily, MidnightBringsNewChallengesAndAWheelAndOnlySundayANewWeek) {
    // Ten seconds before Friday's end, so the wait of 12 crosses midnight while the game is
    // running.
    options.host.now = DateTime::From(2027, 6, 11, 23, 59, 50);
    record.spins = 0;
    record.dailySpinsEarned = record.guildBossFightsWeekly = 2;
    Start();
    const Player friday = Live();
    EXPECT_FALSE(Shows("Spin"));
    Tap("0h 00m");
    Wait(12);
    EXPECT_FALSE(Shows("Daily Challenges"));
    EXPECT_TRUE(Shows("23h 59m"));
    EXPECT_TRUE(Shows("Spin"));
    EXPECT_NE(Live().challenges, friday.challenges);
    EXPECT_NE(Live().spinRewards, friday.spinRewards);
    EXPECT_EQ(Live().guildBossFightsWeekly, 2);

    const Player saturday = Live();
    // An hour later it is still Saturday, so loading must keep the day's draw instead of making a
    // new one.
    Restart(kHour);
    EXPECT_EQ(std::tie(Live().challenges, Live().spinRewards), std::tie(saturday.challenges, saturday.spinRewards));
    // One more day leads into Sunday, where the weekly count falls to 0 after having survived
    // Saturday's midnight.
    Away(kDay);
    EXPECT_EQ(Live().guildBossFightsWeekly, 0);
}

TEST_F(Daily, NoTypeIsDrawnMoreOftenThanThePoolHoldsIt) {
    Start();
    std::map<std::string, int> most;
    for (int day = 0; day < 25; ++day) {
        Away(kDay);
        std::map<std::string, int> drawn;
        for (const StringList& row : Live().challenges) ++drawn[row.list[1]];
        // Keeps, for each type, the largest number seen on one day. Comparing for equality checks
        // both sides: no day goes over the limit, and each limit is reached within the 25 days.
        for (const auto& [type, count] : drawn) most[type] = std::max(most[type], count);
    }
    EXPECT_EQ(most, (std::map<std::string, int>{{"0", 1}, {"1", 2}, {"2", 2}, {"3", 1}, {"4", 1}, {"5", 1}}));
}

TEST_F(Daily, EachSeasonHasItsEventThenItsShopAndThenCloses) {
    Start();
    const std::tuple<int, int, std::string, std::string, const char*> seasons[] = {
        {2027, 10, "Halloween", "Candy Corn", "Happy Halloween! You can gain 100 free candy corn each day"},
        {2027, 12, "Christmas", "Gift Box", "Merry Christmas! You can gain 100 free gift boxes each day"},
        {2028, 2, "Valentine's Day", "Candy Heart", "Free candy hearts earned today: 0"},
        {2028, 4, "Easter", "Easter Egg", "Happy Easter! You can gain a 100 free Easter eggs each day"}};
    for (const auto& [year, month, name, currency, message] : seasons) {
        SCOPED_TRACE(name);
        // The first moment of the following month; December has to roll over into January of the
        // next year.
        const DateTime end = month == 12 ? DateTime::From(year + 1, 1, 1) : DateTime::From(year, month + 1, 1);
        // 27.51 hours are 27 h 30 min 36 s, which leaves 36 seconds before the label drops to 27h
        // 29m. The hours also run past 24 without turning into a day.
        AwayUntil(end.AddSeconds(-27.51 * kHour));
        Tap("27h 30m");
        EXPECT_TRUE(ShowsPart(message));
        Tap("Okay");
        Tap("#storeTab");
        Tap(name);
        EXPECT_TRUE(Shows(currency));

        // One hour into the next month the event is over: its shop stays open, but the store no
        // longer sells the currency.
        AwayUntil(end.AddSeconds(kHour));
        EXPECT_TRUE(Shows(name + "\n(Shop Only)"));
        EXPECT_TRUE(Shows(name + " Shop"));
        EXPECT_FALSE(Shows(currency));
        Tap("#storeTab");
        EXPECT_FALSE(CanTap("#eventButton"));
    }
    Tap("#storeTab");
    // By June the month of the Easter shop has passed too, and the store has to fall back to its
    // usual goods.
    AwayUntil(DateTime::From(2028, 6, 2));
    EXPECT_FALSE(ShowsPart("Easter"));
    EXPECT_TRUE(Shows("Pouch of Gold"));
}

TEST_F(Daily, PlayCountsTowardsChallengesWhoseClaimsCompleteTheMainOne) {
    options.host.now = DateTime::From(2027, 10, 6, 12);
    // The main challenge stands at 2 of 5, so the three claims made below bring it to exactly 5.
    AddChallenge(0, 0, "", 2, 5);
    AddChallenge(1, 1, "Normal Log", 0, 1);
    // One more log would overflow this progress; the window must show it as 50/50.
    AddChallenge(2, 1, "Normal Log", INT_MAX, 50);
    AddChallenge(3, 3, "", 0, 1);
    AddChallenge(4, 1, "Oak Log", 0, 1);
    AddChallenge(5, 4, "", 0, 1);
    // This cycle ends while the game is closed.
    record.unlockedElements.push_back(PlayerManager::ItemKey(Id("Normal Log")));
    record.timers[record.unlockedElements.back()] = TimeText(-5);
    StartFight("Slime Fields");
    EXPECT_FALSE(Shows("Prestige")) << "a fight hides the side bar";
    Slay();
    Leave();
    Restart();
    Wait(1);
    EXPECT_TRUE(Shows("Daily challenge complete!"));

    const double platinum = Count("Platinum");
    const double candy = Count("Candy Corn");
    Tap("#challengesButton");
    EXPECT_TRUE(Shows("50/50"));
    // The main claim is still closed here, because finished rows count towards it when they are
    // claimed, not when they are completed.
    EXPECT_FALSE(CanTap(Claim(4)) || CanTap(Claim(5)) || CanTap("#mainChallenge/claimButton"));
    for (int row : {1, 2, 3}) Tap(Claim(row));
    Tap("#mainChallenge/claimButton");
    // Restarting shows that the claims were stored and cannot be paid twice.
    Restart();
    Tap("#challengesButton");
    EXPECT_FALSE(CanTap("#claimButton"));
    EXPECT_EQ(std::tuple(Count("Platinum") - platinum, Count("Boar Medal"), Count("Candy Corn") - candy, Live().spins),
              std::tuple(30, 13, 50, 3));
}

TEST_F(Daily, ADonationAsksWhenItTakesHalfAndCountsAgainBeforeItPays) {
    AddChallenge(1, 2, "Normal Log", 0, 100);
    AddChallenge(2, 2, "Oak Log", 0, 100);
    // Giving 100 of 200 logs takes half and brings up the question, while 100 of 201 is less than
    // half and is taken at once.
    Give("Normal Log", 200);
    Give("Oak Log", 201);
    Give("Fox Medal", 1000);
    Start();
    Tap("#challengesButton");
    Tap(Claim(2));
    EXPECT_EQ(std::tuple(Count("Oak Log"), Count("Platinum"), Count("Fox Medal")), std::tuple(101, 10, 1000));

    Tap(Claim(1));
    // The stock shrinks while the question is open, so Yes must count again: 99 logs cannot pay
    // for 100, and platinum stays at the 10 from the first donation.
    Hero().player.inventory[Id("Normal Log")] = 99;
    Dismiss("Are you sure you want to donate 100 Normal Log? These will be removed from your inventory.", "Yes");
    EXPECT_EQ(std::tuple(Count("Normal Log"), Count("Platinum")), std::tuple(99, 10));
    EXPECT_TRUE(Shows("99/100"));
}

TEST_F(Daily, BrokenRowsAreDrawnAnew) {
    // One row names an item that does not exist, one stops after two fields and one has a type
    // outside those drawn. The last keeps its place, as its 1,234 on screen shows.
    record.challenges = {
        {{"1", "2", "no such item", "0", "5", "False"}}, {{"2", "3"}}, {{"3", "42", "-1", "0", "1234", "False"}}};
    record.spinRewards.assign(SpinManager::kSlots, {{Id("Platinum"), "1"}});
    // A single bad slot replaces the whole wheel: afterwards none of the slots may still hold the
    // old prize.
    record.spinRewards[7].list[0] = "no such item";
    Start();
    Tap("#challengesButton");
    EXPECT_EQ(Live().challenges.size(), 6u);
    EXPECT_FALSE(ShowsPart("Donate"));
    EXPECT_TRUE(Shows("1,234"));
    EXPECT_THAT(Live().spinRewards,
                testing::AllOf(testing::SizeIs(16), testing::Each(testing::Ne(record.spinRewards[0]))));
}

// A damaged save's amounts below zero would take away what they meant to give.
TEST_F(Daily, APrizeOrAChallengeBelowZeroIsDrawnAnew) {
    record.challenges = {{{"3", "42", "-1", "0", "-1234", "False"}}};
    record.spinRewards.assign(SpinManager::kSlots, {{Id("Resource Cache"), "-3"}});
    Give("Resource Cache", 10);
    Start();
    Tap("Spin");
    Tap("Spin! (1)");
    Wait(6.5);
    // Landing on a stored prize of -3 would leave 7 of the 10.
    EXPECT_GE(Count("Resource Cache"), 10);
    EXPECT_THAT(Live().spinRewards, testing::Each(testing::Ne(record.spinRewards[0])));
    Tap("#closeButton");
    Tap("#challengesButton");
    EXPECT_FALSE(ShowsPart("1,234"));
}

TEST_F(Daily, SpinsAreFreeThenOfferedThenBoughtAndEachPrizeIsStoredAtOnce) {
    // With the same prize in every slot, the result does not depend on where the wheel stops.
    for (int slot = 0; slot < SpinManager::kSlots; ++slot) record.spinRewards.push_back({{Id("Resource Cache"), "3"}});
    Give("Platinum", 599);
    Start();
    Tap("Spin");
    Tap("Spin! (1)");
    // The wheel is still turning, and the buttons must stay shut until it has stopped.
    Wait(4.5);
    EXPECT_FALSE(CanTap("#closeButton") || CanTap("#spinButton") || CanTap("#viewButton"));
    Wait(2);
    // Reads the stored record while the wheel's window is still open, so the prize cannot be
    // waiting for it to close.
    EXPECT_EQ(Saved().inventory.Get(Id("Resource Cache")), 3);

    for (const std::string price : {"100", "200"}) {
        Tap("Spin Again!\n-" + price + " Platinum");
        Dismiss("Are you sure you want to spin again for " + price + " platinum?", "Yes");
        Wait(6.5);
    }
    // Three spins of 3 give 9, and 599 - 100 - 200 leaves 299 platinum, with which no further spin
    // can be bought.
    EXPECT_EQ(std::tuple(Count("Resource Cache"), Count("Platinum")), std::tuple(9, 299));
    EXPECT_FALSE(CanTap("#spinButton"));

    Tap("View Ad For\nFree Spin! (2)");
    Tap("View Ad For\nFree Spin! (1)");
    EXPECT_FALSE(CanTap("#viewButton"));
    EXPECT_TRUE(CanTap("Spin! (2)"));
}

TEST(Wheel, EverySlotIsLitEquallyLongInAnySecond) {
    // The late start times show whether the slot is still found evenly when the seconds are large.
    for (double start : {5.0, 1234.567, 4e6}) {
        std::array<int, SpinManager::kSlots> lit{};
        // Sampling in the middle of each step keeps off the borders between slots: 1600 samples
        // over 16 slots give 100 each. An index out of range makes at() throw.
        for (int step = 0; step < 1600; ++step) ++lit.at(SpinManager::GetLitSlot(start + (step + 0.5) / 1600));
        EXPECT_THAT(lit, testing::Each(100));
    }
}

}  // namespace
}  // namespace tarnwick
