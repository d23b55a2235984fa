/*
 * Plays a prestige through the screen and checks what the new life keeps, loses and earns. The
 * fixture sets the levels, the tests add the currency or gear they need, and Confirm goes through
 * the choice, the question and the fade. Tests that must look in between take these steps one by
 * one. The first test compares the stored record with a copy taken just before, field by field;
 * the others cover the price of a double or triple, the pearl cap and an interrupted fade.
 */
#include "game/core/content/GameSettings.h"
#include "game/core/content/ItemDatabase.h"
#include "game/core/player/PlayerManager.h"
#include "play/Scenario.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;

class Prestige : public Scenario {
protected:
    // A total level of 1000, worth as many pearls.
    Prestige() {
        // Eight skills at 99 make 792, and Slayer's 208 brings the total to 1000.
        for (Skills skill : SkillsList::kAllSkills) SetLevel(skill, skill == Skills::Slayer ? 208 : 99);
    }

    void Confirm(const std::string& button) {
        Tap("Prestige");
        Tap(button);
        Tap("Yes");
        Wait(4.5);
    }
};

TEST_F(Prestige, KeepsAndDropsExactlyWhatItShouldAndIsStoredAtOnce) {
    // With these in the record, what a prestige keeps stands against the 11 of each lost item
    // below, so that a rule which is too greedy or too lenient shows up in the same comparison.
    const std::map<std::string, double> kept = {{"Normal Log", 50}, {"Copper Bar", 7}, {"Cooked Sardine", 3},
                                                {"Platinum", 90},   {"Fox Medal", 5},  {"Resource Cache", 2},
                                                {"Copper Sword", 1}};
    for (const auto& [name, count] : kept) Give(name, count);
    for (const char* lost : {"Gold", "Oak Log", "Iron Bar", "Cooked Trout"}) Give(lost, 11);
    record.prestigeWeaponLevel = record.prestigeFoodLevel = 1;
    Give("Iron Sword", 1);
    record.inventory[Id("Iron Sword") + "+2"] = 1;
    record.meleeWeapon = Id("Nickel Sword");
    record.magicWeapon = Id("Staff");
    record.cape = Id("Grandmaster Cape");
    record.enchants = {{"10", 1}, {"18", 1}};
    record.meleeWeaponEnchant = "10";
    record.magicWeaponEnchant = "18";
    record.highestSlayerLevel = 500;
    record.currentHp = 10;
    record.shieldHp = 40;
    record.talents[Talent::PrestigePearls] = 1;
    record.tools[ItemDatabase::instance->GetToolOfSkill(Skills::Mining)->toolId] = 5;
    record.boosts[Id("Small XP Elixir")] = 3000;
    // Two nodes with opposite fates: the willow's cycle and automation end with the old life,
    // while the shard's timer runs on.
    const std::string node = PlayerManager::ItemKey(Id("Willow Log"));
    const std::string shardNode = PlayerManager::ItemKey(Id("Woodcutting Shard"));
    record.unlockedElements = {node, shardNode};
    record.unlockedAutos = {node, "Stage_0"};
    record.activeAutos = {node};
    record.temporaryElements[Id("Woodcutting Shard")] = 1;
    record.timers[shardNode] = TimeText(kHour);
    Start();
    Wait(25);
    // Both cycles must really be running, or finding the willow's timer gone afterwards would
    // prove nothing.
    ASSERT_TRUE(Live().timers.Contains(node));
    ASSERT_TRUE(Live().timers.Contains(shardNode));
    const Player before = Live();

    Tap("Prestige");
    // 1000 pearls for the total level, and a quarter more from the talent: 1250.
    Tap("Prestige\n+1.25K Pearls");
    EXPECT_TRUE(ShowsPart("You will gain:\n1.25K Prestige Pearls\n1 Hero Level(s)"));
    Tap("Yes");
    // Sooner than the 4.5 seconds that Confirm allows: the new life must be in storage by the time
    // the result is shown, not at some later save.
    Wait(2.2);
    const Player saved = Saved();
    EXPECT_TRUE(Shows("You earned 1.25K pearls!\n\nPearl boost increased by: 1.25K%\n\nTotal pearl boost: 1.25K%"));

    std::map<std::string, double> expected = kept;
    expected.insert({{"Iron Sword", 1}, {"Prestige Pearl", 1250}, {"Talent Prism", 1}});
    std::map<std::string, double> held;
    for (const auto& [id, count] : saved.inventory) {
        // An item that was used up may stay in the inventory with a count of 0, which is not held.
        if (count > 0) held[ItemDatabase::instance->GetItemById(id)->name] = count;
    }
    EXPECT_EQ(held, expected);
    // The worn Nickel Sword is lost, and the Iron Sword +2 moves from the inventory into its slot.
    // That is why just the plain Iron Sword is counted above.
    EXPECT_EQ(saved.meleeWeapon, Id("Iron Sword") + "+2");
    EXPECT_EQ(std::tuple(saved.meleeWeaponEnchant, saved.magicWeaponEnchant), std::tuple("", "18"));
    EXPECT_EQ(std::tuple(saved.magicWeapon, saved.cape), std::tuple(before.magicWeapon, before.cape));
    // With this gear and these enchants the levels come back halved and rounded down, 99 to 49 and
    // 208 to 104, with the experience at which level 49 starts. The record levels on the next
    // lines stay.
    EXPECT_EQ(std::tuple(saved.miningLevel, saved.slayerLevel, saved.miningXp), std::tuple(49, 104, 10 * 49 * 49 * 49));
    EXPECT_EQ(std::tuple(saved.highestMiningLevel, saved.highestSlayerLevel, saved.highestTotalLevel),
              std::tuple(99, 500, 1000));
    EXPECT_EQ(std::tuple(saved.currentHp, saved.shieldHp, saved.prestiges), std::tuple(saved.maxHp, 0, 1));
    // The hero gains one experience point for each pearl.
    EXPECT_EQ(saved.playerXp, before.playerXp + 1250);
    EXPECT_THAT(saved.unlockedAutos, ElementsAre("Stage_0"));
    // The willow's automation was the active one; now that it is gone, the stage's takes over.
    EXPECT_THAT(saved.activeAutos, ElementsAre("Stage_0"));
    // The whole dictionary is compared, so the willow's timer must be gone and the shard's must
    // still have its old end.
    EXPECT_EQ(saved.timers,
              (SerializedDictionary<std::string, std::string>{{shardNode, *before.timers.Find(shardNode)}}))
        << "the cycle of a permanent item's node runs on";
    EXPECT_NEAR(saved.boosts.Get(Id("Small XP Elixir")), before.boosts.Get(Id("Small XP Elixir")), 4);
    EXPECT_EQ(
        std::tie(saved.tools, saved.talents, saved.enchants, saved.unlockedElements, saved.challenges, saved.missions),
        std::tie(before.tools, before.talents, before.enchants, before.unlockedElements, before.challenges,
                 before.missions));

    // A leftover cycle would have paid out by then.
    Wait(kMinute);
    EXPECT_EQ(Count("Willow Log"), 0) << "no cycle of the old life runs on";
}

TEST_F(Prestige, ATokenPaysForADoubleInPlaceOfPlatinum) {
    Give("Double Prestige Token", 2);
    Give("Platinum", 599);
    Start();
    Tap("Prestige");
    // A triple costs 600 platinum, and 599 are held.
    EXPECT_FALSE(CanTap("#tripleButton"));
    Tap("#closeButton");
    Confirm("Double Prestige\n+2K Pearls");
    // 2 × 1000 pearls for one of the two tokens, with the platinum untouched.
    EXPECT_EQ(std::tuple(Count("Prestige Pearl"), Count("Double Prestige Token"), Count("Platinum")),
              std::tuple(2000, 1, 599));

    Tap("Okay");
    Tap("Prestige");
    // Without that first test's gear, all nine skills restart at level 1. 9 of 1000 is 0.9%, shown
    // as 1%, and too little for another prestige.
    EXPECT_TRUE(Shows("Highest Total Level: 1K\nCurrent Total Level: 9\nTotal Level Ratio: 1%"));
    EXPECT_FALSE(CanTap("#singleButton"));
    EXPECT_FALSE(CanTap("#doubleButton"));
}

TEST_F(Prestige, PlatinumPaysForATriple) {
    // Exactly the price, so the purchase must succeed and leave 0.
    Give("Platinum", 600);
    Start();
    Confirm("Triple Prestige\n-600 Platinum\n+3K Pearls");
    EXPECT_EQ(std::tuple(Count("Prestige Pearl"), Count("Platinum")), std::tuple(3000, 0));
}

TEST_F(Prestige, AtThePearlCapOnlyTheHeroGains) {
    Give("Prestige Pearl", GameSettings::Get().maxPrestigePearls);
    Start();
    Tap("Prestige");
    Tap("#singleButton");
    EXPECT_TRUE(ShowsPart("WARNING: Prestiging now will not reward you"));
    Tap("Yes");
    Wait(4.5);
    EXPECT_TRUE(ShowsPart("You earned 0 pearls!"));
    // The cap holds back the pearls but not the hero's experience, which still grows by the 1000
    // they would have been.
    EXPECT_EQ(Live().playerXp, 1000);
}

TEST_F(Prestige, OneCutOffDuringTheFadeLeavesNoTrace) {
    Start();
    Tap("Prestige");
    Tap("#singleButton");
    Tap("Yes");
    // No wait after "Yes", so the game ends while the fade has barely begun. The old levels, the
    // count of prestiges and the pearls must all be unchanged: a prestige takes effect as a whole
    // or not at all.
    Restart();
    EXPECT_EQ(std::tuple(Live().totalLevel, Live().prestiges, Count("Prestige Pearl")), std::tuple(1000, 0, 0));
}

}  // namespace
}  // namespace tarnwick
