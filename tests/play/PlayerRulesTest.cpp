/*
 * Calls the player rules directly in a running game and checks the numbers they leave in the
 * record. A test fills the record, starts the game so that the record is loaded and its derived
 * values are worked out, then changes it through PlayerManager and reads the result from the live
 * player or the screen. Several tests write damaged or outdated entries on purpose, to show that
 * loading and reading cope with them. The expected values follow from caps, talents and rounding.
 */
#include "game/core/content/Formulas.h"
#include "game/core/content/GameSettings.h"
#include "game/core/content/ItemDatabase.h"
#include "game/core/content/PetDatabase.h"
#include "game/core/player/PlayerManager.h"
#include "game/hero/missions/Mission.h"
#include "game/progression/challenges/Challenge.h"
#include "game/progression/prestige/PrestigeManager.h"
#include "play/Scenario.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Slot = Item::SlotType;

// The rules that change the record, called directly in a running game.
class PlayerRules : public Scenario {
protected:
    // Fetched at each use, so no test holds on to an instance across a Restart.
    static PlayerManager& Rules() { return *PlayerManager::instance; }
    static const Item& Named(std::string_view name) { return *ItemDatabase::instance->GetItemByName(name); }
};

TEST_F(PlayerRules, TheHeldCapLimitsGainsAndCutsACountThatIsAboveIt) {
    SetHeroLevel(5);
    Give("Talent Prism", 8);
    Start();
    const Item& prism = Named("Talent Prism");
    // AddItem returns the change in the count. At hero level 5 the cap is 5, so adding 1 to the 8
    // held cuts them to 5, a change of -3.
    EXPECT_EQ(Rules().AddItem(prism, 1), -3);
    EXPECT_EQ(Rules().AddItem(prism, 1), 0);
    EXPECT_EQ(Count("Talent Prism"), 5);
    // A negative amount is returned as asked, though just 5 were held; the count itself stops at
    // 0.
    EXPECT_EQ(Rules().AddItem(prism, -10), -10);
    EXPECT_EQ(Count("Talent Prism"), 0);
}

TEST_F(PlayerRules, TheLifetimeCapFollowsTheCapeAndNeverTakesAway) {
    record.capePursuing = 2;
    Start();
    const Item& recipe = Named("Mining Shard Recipe");
    // With this cape the lifetime cap is 3, so 5 offered bring 3. Removing one does not make room
    // again, because the cap counts what was ever gained and not what is held.
    EXPECT_EQ(Rules().AddItem(recipe, 5), 3);
    Rules().RemoveItem(recipe, 1);
    EXPECT_EQ(Rules().AddItem(recipe, 1), 0);

    // A lower cape means a lower cap, now below the 3 already gained. That blocks further gains
    // but leaves the 2 held and the 3 counted as they are.
    Rules().player.capePursuing = 1;
    EXPECT_EQ(Rules().AddItem(recipe, 1), 0);
    EXPECT_EQ(Rules().GetItemCount(recipe), 2);
    EXPECT_EQ(Rules().GetPersistentItemsGained(recipe), 3);
}

TEST_F(PlayerRules, ASalePaysTheTalentAndThePearlsWithHalvesToEven) {
    Give("Normal Log", 10);
    record.talents[Talent::SellPrice] = 1;
    Start();
    Rules().SellItem(Named("Normal Log"), 2, Named("Gold"));
    EXPECT_EQ(Count("Gold"), 62) << "2 × 25 × 1.25 = 62.5";

    Rules().AddItem(Named("Prestige Pearl"), 40);
    Rules().player.prestigePearlLevel = 2;
    EXPECT_DOUBLE_EQ(PrestigeManager::GetPearlBoost(), 1.2);
    // The pearl boost is a share on top: 40 pearls at 3% each give 1.2, a factor of 2.2. Four logs
    // bring 4 × 25 × 1.25 × 2.2 = 275, and 62 + 275 = 337. Taking 37 away leaves 300 held, while
    // the total acquired stays at 337.
    Rules().SellItem(Named("Normal Log"), 4, Named("Gold"));
    Rules().RemoveItem(Named("Gold"), 37);
    EXPECT_EQ(Count("Gold"), 300);
    EXPECT_EQ(Live().goldAcquired, 337);
    EXPECT_EQ(Live().itemsSold, 6);
}

TEST_F(PlayerRules, MedalsRaiseTheHitPointsByRankAndRarity) {
    record.currentHp = 500;
    Start();
    // One short of the ten medals that rank 1 takes, so the hit points stay at their base.
    Rules().AddItem(Named("Dragon Medal"), 9);
    EXPECT_EQ(Live().maxHp, 1000);
    // Now 100 medals, which jumps over rank 1 straight to rank 2. A dragon gives 50 a rank, so the
    // maximum rises by 100 and the current hit points rise with it, from 500 to 600.
    Rules().AddItem(Named("Dragon Medal"), 91);
    EXPECT_EQ(Live().maxHp, 1100);
    EXPECT_EQ(Live().currentHp, 600);
    Wait(1);
    EXPECT_TRUE(Shows("Your Dragon has reached rank 2! You gained 100 Hitpoints!"));
}

TEST_F(PlayerRules, ExperienceStopsAtTheCapsAndHeroLevelsPayPrisms) {
    const GameSettings& caps = GameSettings::Get();
    record.miningXp = Formulas::GetXpRequiredForSkillLevel(caps.maxSkillLevel);
    Start();
    Wait(5);  // Until the achievement's banner has gone.
    // AddExp tells whether a level was gained. At the skill cap nothing is added, even when the
    // amount would double the experience.
    EXPECT_FALSE(Rules().AddExp(Skills::Mining, record.miningXp));
    EXPECT_EQ(Live().miningXp, record.miningXp);
    // Level n starts at 10 × n³ experience. 79 is one short of level 2 at 80; 79 + 561 = 640 is
    // exactly level 4.
    EXPECT_FALSE(Rules().AddExp(Skills::Fishing, 79));
    EXPECT_TRUE(Rules().AddExp(Skills::Fishing, 561));
    EXPECT_EQ(Live().fishingLevel, 4);

    Rules().AddPlayerXp(2187);
    // Each hero level pays one prism, so the count equals the level, here 2 and later the level
    // cap. The huge gain below must stop at that cap and pay for no level beyond it.
    EXPECT_EQ(Count("Talent Prism"), 2);
    Wait(1);
    EXPECT_TRUE(Shows("You have reached Player level 2!\nYou earned a Talent Prism!"));
    Rules().AddPlayerXp(1e300);
    EXPECT_EQ(Live().playerLevel, caps.maxPlayerLevel);
    EXPECT_EQ(Count("Talent Prism"), caps.maxPlayerLevel);
}

TEST_F(PlayerRules, BoostersAddUpRunDownAndRestartFromZero) {
    record.boosts = {{Id("Tiny XP Elixir"), 30}, {Id("Small XP Elixir"), 500}, {"gone", 900}};
    Start();
    // With no booster running the value is 1, as for items on the next line. The two XP elixirs
    // together make 4, and the entry with an unknown id is dropped on loading.
    EXPECT_EQ(Rules().GetActiveBooster(Item::ItemType::XpBooster), 4);
    EXPECT_EQ(Rules().GetActiveBooster(Item::ItemType::ItemBooster), 1);
    EXPECT_FALSE(Live().boosts.Contains("gone"));

    Rules().UpdateBoosts(100);
    // The tiny elixir had 30 seconds and has run out, so the lowest one left is the small elixir
    // with 500 - 100 = 400.
    EXPECT_NEAR(Rules().GetLowestActiveBooster(Item::ItemType::XpBooster), 400, 2);
    Rules().AddBoost(Named("Tiny XP Elixir"));
    // A new elixir gets its full 1800 seconds. The 70 by which the old one was overrun must not be
    // taken off.
    EXPECT_EQ(Live().boosts.Get(Id("Tiny XP Elixir")), 1800);

    Away(10 * kMinute);
    Wait(5);
    EXPECT_EQ(Rules().GetActiveBooster(Item::ItemType::XpBooster), 2);
    // 1800 less 600 away and 5 waited is 1195. Taking the absence off twice would leave about 595.
    // The small elixir's 400 seconds are used up, which brings the booster down to 2.
    EXPECT_NEAR(Live().boosts.Get(Id("Tiny XP Elixir")), 1195, 2) << "a return must not start a second countdown";

    Rules().AddBoost(Named("Tiny Item Elixir"));
    Rules().RemoveActiveBoosters(Item::ItemType::XpBooster);
    EXPECT_EQ(Live().boosts.Count(), 1);
    EXPECT_TRUE(Live().boosts.Contains(Id("Tiny Item Elixir")));
}

TEST_F(PlayerRules, TheTimeAwayIsCappedAndNeverNegative) {
    // A save time one hour ahead, as after the device's clock was set back. The time away must
    // read 0, and the booster must not gain the hour.
    record.saveTime = TimeText(kHour);
    record.boosts = {{Id("Tiny XP Elixir"), 100}};
    Start();
    EXPECT_EQ(Rules().GetTimeOffline(), 0);
    EXPECT_LE(Live().boosts.Get(Id("Tiny XP Elixir")), 100);

    Rules().player.saveTime = "";
    Rules().player.talents[Talent::OfflineTime] = 2;
    EXPECT_EQ(Rules().GetTimeOffline(), 12 * kHour);
}

TEST_F(PlayerRules, CombatStatisticsSumTheWornPiecesWithTheirEnchants) {
    record.meleeWeapon = Id("Copper Sword +1");
    record.meleeArmor = Id("Copper Platebody");
    record.rangeArmor = Id("Boarhide Gloves");
    record.cape = Id("Apprentice Cape");
    // An enchant id that the database does not know must not stop the others from being loaded.
    record.enchants = {{"no such enchant", 1}, {Enchant::Attacking, 1}};
    Start();
    EXPECT_EQ(Live().meleeAttack, 170);
    EXPECT_EQ(Live().rangeAttack, 20);
    EXPECT_EQ(Live().meleeAccuracy, 45);
    EXPECT_EQ(Live().rangeAccuracy, 70);
    EXPECT_EQ(Live().defence, 5);
    EXPECT_EQ(Live().criticalChance, 3);
    // Nothing is applied yet: this asks whether an enchant in stock fits the slot, and the
    // attacking one fits melee armor but not the weapon.
    EXPECT_TRUE(Rules().HasEnchantForSlot(Slot::MeleeArmor));
    EXPECT_FALSE(Rules().HasEnchantForSlot(Slot::MeleeWeapon));

    const Enchant* attacking = ItemDatabase::instance->GetEnchantById(Enchant::Attacking);
    // The sum below depends on this modifier: 5% of 170 is 8.5.
    ASSERT_EQ(attacking->enchantModifier, 5);
    Rules().ApplyEnchant(Slot::MeleeArmor, attacking);
    EXPECT_EQ(Live().meleeAttack, 178) << "8.5 goes to the even 8";
    EXPECT_EQ(Live().rawMeleeAttack, 170);
    EXPECT_FALSE(Rules().HasEnchantForSlot(Slot::RangeArmor));

    Rules().UnequipAllItems();
    // The enchant stays on its slot when the armor comes off, but has no effect until something is
    // worn there.
    EXPECT_EQ(Live().meleeArmorEnchant, Enchant::Attacking);
    EXPECT_EQ(attacking->GetActiveModifier(), 0);
    EXPECT_EQ(Count("Copper Sword +1") + Count("Copper Platebody") + Count("Apprentice Cape"), 3);
}

TEST_F(PlayerRules, ToolsAndTicketsAreBoughtOnlyWhenTheyCanBePaid) {
    Give("Gold", 6756);
    record.dailySlayerTicketsPurchased = 2;
    record.talents = {{Talent::TicketDiscount, 1}, {Talent::ToolDiscount, 1}};
    Start();
    // Three tickets cost 6750 of the 6756 gold. The 6 left do not pay for the single one on the
    // next line.
    Rules().PurchaseSlayerTicket(3);
    Rules().PurchaseSlayerTicket(1);
    EXPECT_EQ(Count("Slayer Ticket"), 3);
    EXPECT_EQ(Count("Gold"), 6);

    const Tool& axe = *ItemDatabase::instance->GetToolByName("Axe");
    // All or nothing: 6 gold cannot pay the 7 for two levels, so not even one is bought. A single
    // level costs 1 and goes through.
    Rules().UpgradeTool(axe, 2);
    EXPECT_EQ(Rules().GetToolLevel(axe), 0) << "9 less a quarter is 7";
    Rules().UpgradeTool(axe, 1);
    EXPECT_EQ(Rules().GetToolLevel(axe), 1);
    EXPECT_EQ(Count("Gold"), 5);
}

TEST_F(PlayerRules, ChallengeRowsAreReadBackAndBrokenOnesDropped) {
    Start();
    // An empty row, a good one for id 3, one for id 4 with a field too few and -1 as its item, and
    // one for id 5 whose item is unknown.
    Rules().player.challenges = {{},
                                 {{"3", "1", Id("Oak Log"), "2", "5", "false"}},
                                 {{"4", "3", "-1", "0", "9"}},
                                 {{"5", "2", "gone", "0", "9", "False"}}};
    std::optional<Challenge> challenge = Rules().GetDailyChallenge(3);
    ASSERT_TRUE(challenge);
    challenge->claimed = true;
    Rules().UpdateDailyChallenge(*challenge);
    // There was no row for 6 at all; it must read the same as the broken ones.
    for (const int id : {4, 5, 6}) EXPECT_FALSE(Rules().GetDailyChallenge(id)) << id;
    // The update writes the claim back in place as "True". The broken rows are gone, while the
    // empty row keeps its place.
    EXPECT_THAT(Live().challenges, ElementsAre(StringList{}, StringList{{"3", "1", Id("Oak Log"), "2", "5", "True"}}));
}

TEST_F(PlayerRules, MissionRowsAreReadBackUnlessBrokenOrInTheFuture) {
    Start();
    Player& player = Rules().player;
    // Slot 0 holds a good mission that began 10 minutes ago, slot 1 has a word where a number
    // belongs, and slot 2 begins a minute in the future.
    player.missions[0] = {{"9", "2", "1", "60", "4", "3", TimeText(-10 * kMinute), "1"}};
    player.missions[1] = {{"1", "high", "1", "60", "4", "3", "", "0"}};
    player.missions[2] = {{"2", "2", "1", "60", "4", "3", TimeText(kMinute), "1"}};
    for (int slot = 0; slot < 3; ++slot) player.missionPets[slot] = {{std::to_string(slot)}};

    // Reads each mission and writes it back, so the rows below show what survives the round trip.
    // The stale 9 at the front of the first row becomes the slot's own number, 0.
    for (int slot = 0; slot < 3; ++slot) Rules().AddMission(Rules().GetMission(slot));
    EXPECT_THAT(player.missions[0].list, ElementsAre("0", "2", "1", "60", "4", "3", TimeText(-10 * kMinute), "1"));
    EXPECT_TRUE(Rules().PetOnMission(*PetDatabase::instance->GetPetById("0")));
    for (const int slot : {1, 2}) {
        EXPECT_EQ(Rules().GetMission(slot).missionState, Mission::MissionState::Ready);
        // A mission that is thrown out must free its pets too, or they would stay away for good.
        EXPECT_THAT(player.missionPets[slot].list, IsEmpty());
    }
    // 60 minutes less the 10 already gone.
    EXPECT_NEAR(Rules().GetSoonestMissionCompletion(), 50 * kMinute, 1);
}

TEST_F(PlayerRules, OnlyAnOwnedSkinIsAppliedAndTheMedalShowsIt) {
    Start();
    const Pet& pet = *PetDatabase::instance->GetPetByName("Chick");
    // Held as a copy, so its icon can still be compared after the restart.
    const Pet::PetSkin skin = pet.GetSkinById("B");
    Rules().ApplyPetSkin(pet, skin);
    // The skin is not owned yet, so applying it changes nothing and the main skin stays on.
    EXPECT_TRUE(Rules().HasPetSkinApplied(pet, pet.GetMainSkin()));

    Rules().AddPetSkin(pet, skin);
    Rules().ApplyPetSkin(pet, skin);
    EXPECT_FALSE(Rules().HasPetSkinApplied(pet, pet.GetMainSkin()));
    Restart();
    EXPECT_THAT(Live().petSkins, ElementsAre("0+B"));
    EXPECT_EQ(Named("Chick Medal").sprite, skin.icon);
}

}  // namespace
}  // namespace tarnwick
