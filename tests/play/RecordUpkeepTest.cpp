/*
 * Starts the game on old, damaged or day-old player records and checks what it makes of them. A
 * test fills `record`, and for the clock `options`, before Start; after that it reads the running
 * game through Live and Count, or the stored copy through Saved. Restart and Away then let time
 * pass, to show that repairs are not repeated and that daily resets come when they are due.
 */
#include "game/core/content/ItemDatabase.h"
#include "game/core/content/Talent.h"
#include "play/Scenario.h"

namespace tarnwick {
namespace {

using testing::AllOf;
using testing::ContainsRegex;
using testing::Each;
using testing::ElementsAre;
using testing::Ne;
using testing::Not;
using testing::SizeIs;
using testing::UnorderedElementsAre;

class Migration : public Scenario, public testing::WithParamInterface<int> {};

// One record, with something for every step to do, stored at each level.
TEST_P(Migration, RunsTheStepsFromTheRecordsLevelOnAndOnlyOnce) {
    const int level = GetParam();
    // Records of level 0 hold names where later ones hold ids, so the same content is written in
    // the form that fits the level.
    const bool byName = level == 0;
    record.maintenanceLevel = level;
    SetHeroLevel(4);
    record.inventory[byName ? "Oak Log" : Id("Oak Log")] = 12;
    record.unlockedAutos = byName ? std::vector<std::string>{"Slime Fields", "Elemental Plane"}
                                  : std::vector<std::string>{"Stage_10", "Stage_18"};
    record.timers["Item_of old"] = TimeText(kDay);
    record.dailyCycle = TimeText();
    record.dailyPurchases["400"] = 1;
    record.activePet = level <= 4 ? "Frog" : "2";
    record.talents["14"] = 2;
    record.offlineTimerLevel = 3;
    record.autoTapperLevel = 2;
    // The refunds add up: level 7 or below gets 1600 and 900, so 2500; levels 8 and 9 get 900;
    // level 10 gets nothing.
    const double platinum = (level <= 7 ? 1600 : 0) + (level <= 9 ? 900 : 0);

    Start();
    if (level < 10) {
        Dismiss("Talents have been updated. Your talents have been reset!");
        Dismiss("Platinum upgrades have been moved to talents. You have been refunded 900 platinum.");
    }
    // The counts are read after a second start, so a refund paid twice would show in the platinum.
    Restart();
    EXPECT_FALSE(ShowsPart("Talents have been updated"));
    EXPECT_EQ(Saved().maintenanceLevel, 10);
    EXPECT_EQ(Count("Oak Log"), 12);
    // The old timer survives only in records that start at level 3 or later, the daily purchase
    // only from level 4 on; below that a step removes them.
    EXPECT_EQ(Live().timers.Contains("Item_of old"), level >= 3);
    EXPECT_EQ(Live().dailyPurchases.Contains("400"), level >= 4);
    EXPECT_EQ(Live().activePet, "2");
    EXPECT_EQ(Count("Platinum"), platinum);
    // Only a record already at level 10 keeps its talents. The others lose them and get four
    // prisms instead.
    EXPECT_EQ(Live().talents.Get("14"), level == 10 ? 2 : 0);
    EXPECT_EQ(Count("Talent Prism"), level == 10 ? 0 : 4);
}

// The end of the range is exclusive: levels 0 to 10, where 10 has no step left to run.
INSTANTIATE_TEST_SUITE_P(EveryLevel, Migration, testing::Range(0, 11));

using RecordUpkeep = Scenario;

TEST_F(RecordUpkeep, TheOldestRecordsNamesBecomeIdsAndUnknownOnesAreDropped) {
    record.maintenanceLevel = 0;
    record.inventory = {{"Moon Cheese", 3}, {"Gold", 70}};
    record.tools = {{"Axe", 15}, {"Spoon", 2}};
    // An item and a stage share this list and get different prefixes, "Item_" before the item's id
    // and "Stage_" for the stage; the unknown name between them vanishes without disturbing their
    // order.
    record.unlockedElements = {"Oak Log", "Atlantis", "Slime Fields"};
    record.junkItems = {"Moon Cheese", "Oak Log"};
    record.meleeWeapon = "Copper Sword +2";
    record.magicArmor = "Moon Hat";
    Start();
    EXPECT_EQ(Count("Gold"), 70);
    EXPECT_EQ(Live().tools.Get(ItemDatabase::instance->GetToolByName("Axe")->toolId), 15);
    EXPECT_FALSE(Live().tools.Contains("Spoon"));
    EXPECT_THAT(Live().unlockedElements, ElementsAre("Item_" + Id("Oak Log"), "Stage_10"));
    EXPECT_THAT(Live().junkItems, ElementsAre(Id("Oak Log")));
    EXPECT_EQ(Live().meleeWeapon, Id("Copper Sword +2"));
    EXPECT_EQ(Live().magicArmor, "");
}

TEST_F(RecordUpkeep, TheStartRepairsTheRecordAndDerivesItsLevels) {
    // The two halves pin down the rounding: 2.5 must become 2 and 3.5 become 4, as rounding half
    // to even does. Rounding halves up would give 3 platinum, cutting the fraction off 3 logs.
    Give("Platinum", 2.5);
    Give("Oak Log", 3.5);
    Give("Name Change", 3);
    Give("Bunny Ears", 1);
    record.inventory["no such item"] = 3;
    record.unlockedOutfits = {"2", "6"};
    record.activePet = "999";
    record.miningXp = 640;
    // The stored maximum would allow 5000, yet the health comes down to 1000, so the maximum is
    // worked out anew and not taken from the record.
    record.currentHp = record.maxHp = 5000;
    Start();
    EXPECT_EQ(Count("Platinum"), 2);
    EXPECT_EQ(Count("Oak Log"), 4);
    EXPECT_FALSE(Live().inventory.Contains("no such item"));
    EXPECT_EQ(Count("Name Change"), 0);
    EXPECT_EQ(Live().usernameChanges, 4);
    EXPECT_THAT(Live().unlockedHats, ElementsAre("1"));
    EXPECT_EQ(Count("Wizard Outfit"), 1);
    EXPECT_EQ(Count("Royal Outfit"), 0);
    EXPECT_EQ(Live().activePet, "");
    EXPECT_EQ(Live().totalLevel, 12);
    EXPECT_EQ(Live().currentHp, 1000);
    EXPECT_THAT(Live().missions, SizeIs(10));
}

// Such a count of what every record owns reads as that: five mission slots, and the offline timer's first level, for
// which the refund of an older record pays.
TEST_F(RecordUpkeep, ACountBelowWhatEveryRecordOwnsReadsAsThat) {
    // Level 9 still has the refund step ahead of it, which is what reads the offline timer's
    // level.
    record.maintenanceLevel = 9;
    record.offlineTimerLevel = -4;
    for (const int slots : {-2, 3}) {
        record.missionElements = slots;
        Start();
        Dismiss("Talents have been updated. Your talents have been reset!");
        Dismiss("Platinum upgrades have been moved to talents. You have been refunded 100 platinum.");
        Tap("Missions");
        // The slots count from 0, so mission4 is the fifth and mission5 would be the sixth.
        EXPECT_TRUE(CanTap("#mission4/missionButton")) << slots;
        EXPECT_FALSE(CanTap("#mission5/missionButton")) << slots;
    }
}

// A count that a save edited by hand holds below zero, and how the repaired record reads it.
struct DamagedCount {
    const char* name;
    void (*damage)(Player& record);
    double (*read)(const Player& record);
};

// Looked up when called: the table below is constexpr and cannot hold ids that come from the
// loaded database.
const std::string& AxeId() { return ItemDatabase::instance->GetToolOfSkill(SkillsList::Skills::Woodcutting)->toolId; }
const std::string& PlankId() { return ItemDatabase::instance->GetItemByName("Normal Plank")->itemId; }

constexpr DamagedCount kDamagedCounts[] = {
    {"the axe's level", [](Player& record) { record.tools[AxeId()] = -5; },
     [](const Player& record) { return record.tools.Get(AxeId()); }},
    {"the planks' workers", [](Player& record) { record.workers[PlankId()] = -5; },
     [](const Player& record) { return static_cast<double>(record.workers.Get(PlankId())); }},
    {"the talent of the yield away", [](Player& record) { record.talents[Talent::OfflineYield] = -5; },
     [](const Player& record) { return static_cast<double>(record.talents.Get(Talent::OfflineYield)); }},
    {"the talent of the experience away", [](Player& record) { record.talents[Talent::OfflineSkillXp] = -5; },
     [](const Player& record) { return static_cast<double>(record.talents.Get(Talent::OfflineSkillXp)); }},
    {"the experience", [](Player& record) { record.woodcuttingXp = -500; },
     [](const Player& record) { return record.woodcuttingXp; }},
};

// GoogleTest finds this by its name and prints the parameter with it; otherwise a failure would
// show the struct's raw bytes.
void PrintTo(const DamagedCount& count, std::ostream* out) { *out << count.name; }

class DamagedCounts : public Scenario, public testing::WithParamInterface<DamagedCount> {};

TEST_P(DamagedCounts, AreReadAsZeroSoThatNothingShowsBelowZeroAndAnHourAwayRaisesThePlanks) {
    // Logs are cut, and planks made of them, by themselves.
    for (const char* name : {"Normal Log", "Normal Plank"}) {
        const std::string key = "Item_" + Id(name);
        record.unlockedElements.push_back(key);
        record.unlockedAutos.push_back(key);
        record.activeAutos.push_back(key);
    }
    Give("Normal Log", 100);
    // Comes after the set-up above, so that the damaged value is the one stored.
    GetParam().damage(record);
    Start();
    EXPECT_EQ(GetParam().read(Live()), 0);
    // A minus sign right before a digit is a negative number on show; a hyphen within words does
    // not match.
    EXPECT_THAT(Texts(), Each(Not(ContainsRegex("-[0-9]"))));

    // Taken after the start, since the game already produces by itself. The expected gain is the
    // same for each damaged field.
    const double planks = Count("Normal Plank");
    const double experience = Live().woodcuttingXp;
    Restart(kHour);
    // 360 cycles of ten seconds, besides the one that ran at the restart and one more that a fresh load counts.
    EXPECT_EQ(Count("Normal Plank") - planks, 362);
    EXPECT_GT(Live().woodcuttingXp, experience);
    EXPECT_THAT(Texts(), Each(Not(ContainsRegex("-[0-9]"))));
}

INSTANTIATE_TEST_SUITE_P(Fields, DamagedCounts, testing::ValuesIn(kDamagedCounts));

// A hero who has used up the day's allowances.
class DailyCycle : public Scenario {
protected:
    // `now` must be a readable date, as the parsed result is used unchecked. `lastReset` goes into
    // the record as plain text and may be anything.
    void StartAt(const char* now, const char* lastReset) {
        options.host.now = *DateTime::Parse(now);
        record.dailyCycle = lastReset;
        record.spins = 3;
        record.dailySpinsEarned = record.dailySpinsPurchased = 2;
        record.dailySlayerTicketsPurchased = record.dailyEventCurrencyEarned = record.guildBossFightsWeekly = 5;
        record.dailyPurchases["400"] = 1;
        Start();
    }

    void ExpectReset(bool day, bool week) {
        const Player& player = Live();
        // Unreset, the day's counters make 2 + 2 + 5 + 5 + 1 = 15. The weekly boss fights are
        // checked apart, because a new day alone leaves them.
        const double used = player.dailySpinsEarned + player.dailySpinsPurchased + player.dailySlayerTicketsPurchased +
                            player.dailyEventCurrencyEarned + player.dailyPurchases.Count();
        EXPECT_EQ(used, day ? 0 : 15);
        // A reset sets the spins to 1, and does not add to the 3 left over.
        EXPECT_EQ(player.spins, day ? 1 : 3);
        EXPECT_EQ(player.guildBossFightsWeekly, week ? 0 : 5);
    }
};

TEST_F(DailyCycle, MidnightResetsTheDayWhilePlaying) {
    StartAt("03/04/2024 23:59:50", "03/04/2024 08:00:00");
    ExpectReset(false, false);
    Wait(11);
    ExpectReset(true, false);
    EXPECT_EQ(Live().dailyCycle, "03/05/2024 00:00:00");
}

TEST_F(DailyCycle, SundayAlsoResetsTheWeek) {
    // March 9, 2024 is a Saturday; five hours after 20:00 it is 01:00 on Sunday.
    StartAt("03/09/2024 20:00:00", "03/09/2024 08:00:00");
    Restart(5 * kHour);
    ExpectReset(true, true);
}

TEST_F(DailyCycle, TheSameDateAYearLaterIsAnotherDay) {
    // Comparing only month and day would find no change here.
    StartAt("03/05/2026 12:00:00", "03/05/2025 12:00:00");
    ExpectReset(true, true);
}

TEST_F(DailyCycle, AnUnreadableDateIsReplacedWithoutAReset) {
    StartAt("03/05/2024 12:00:00", "some day");
    ExpectReset(false, false);
    // The seconds are left out, as the start-up itself may take some.
    EXPECT_THAT(Live().dailyCycle, testing::StartsWith("03/05/2024 12:00"));
}

TEST_F(DailyCycle, AClockSetBackAcrossMidnightEarnsNoSecondReset) {
    StartAt("03/04/2024 23:59:00", "03/05/2024 00:00:30");
    // From 23:59:00 this runs to 00:01:00, over midnight into the date that the record already
    // holds as reset.
    Wait(2 * kMinute);
    // Each refresh of the guild clears the boss fights of a player who has none.
    EXPECT_EQ(Live().spins, 3);
    EXPECT_EQ(Live().dailyPurchases.Count(), 1);
}

TEST_F(DailyCycle, TheOffersAreLockedEnchantsAndSkinsOfOwnedPets) {
    // Owning 1 to 19 leaves enchant 0 as the only one to offer. Ten medals make a pet owned: the
    // Chick's 10 bring its two skins, the Mouse's 9 bring none.
    for (int id = 1; id < 20; ++id) record.enchants[std::to_string(id)] = 1;
    Give("Chick Medal", 10);
    Give("Mouse Medal", 9);
    StartAt("03/05/2024 12:00:00", "03/04/2024 12:00:00");
    EXPECT_THAT(Live().dailyEnchants, ElementsAre("0"));
    EXPECT_THAT(Live().dailyPetSkins, UnorderedElementsAre("0+B", "0+C"));
}

// Offers that no draw could give: an enchant that is owned, and a skin of a pet that is not.
TEST_F(DailyCycle, ANewDayRedrawsTheOffersAndTheSameDayKeepsThem) {
    record.enchants["0"] = 1;
    record.dailyEnchants = {"0"};
    record.dailyPetSkins = {"1+B"};
    Give("Chick Medal", 10);
    StartAt("03/05/2024 12:00:00", "03/05/2024 08:00:00");
    // Still the same day, 13:00, so even a fresh load must not redraw.
    Restart(kHour);
    EXPECT_THAT(Live().dailyEnchants, ElementsAre("0"));
    EXPECT_THAT(Live().dailyPetSkins, ElementsAre("1+B"));

    // Twelve hours on it is 01:00 of the next day, and the impossible offers give way to drawn
    // ones.
    Away(12 * kHour);
    EXPECT_THAT(Live().dailyEnchants, AllOf(SizeIs(2), Each(Ne("0"))));
    EXPECT_THAT(Live().dailyPetSkins, UnorderedElementsAre("0+B", "0+C"));
}

}  // namespace
}  // namespace tarnwick
