/*
 * Checks the item card's actions: eating, drinking, crafting, equipping, selling, scrapping,
 * marking and upgrading. A test first fills the saved record with Give and direct field writes,
 * then calls Start, opens a card by tapping its tile and compares the live player and item counts
 * with worked-out totals. State that must change after the start is written to the live player in
 * PlayerManager instead. Some cards are opened straight through CardMenu, where the tile is not
 * the point.
 */
#include "game/core/content/ItemDatabase.h"
#include "game/core/content/StageDatabase.h"
#include "game/core/player/PlayerManager.h"
#include "game/hero/items/CardMenu.h"
#include "play/Scenario.h"

namespace tarnwick {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;

// Start is left to each test, because the record has to be filled before it.
class ItemCard : public Scenario {
protected:
    // Meant for the first card of a test. The tab's button closes a pane that is already open, so
    // further cards are opened by tapping their tiles directly.
    void OpenInInventory(const std::string& name) {
        Tap("Items");
        Tap("#" + name);
    }

    void OpenInArmory(const std::string& name) {
        Tap("Armory");
        Tap("#" + name);
    }

    void OpenWorn(const std::string& slot) {
        Tap("Hero");
        Tap("#" + slot);
    }

    void Close() { Tap("#cardExitButton"); }
    // Asks the menu object itself, so it also works for a card opened without a tap.
    bool IsOpen() { return CardMenu::instance->object.IsActive(); }
};

TEST_F(ItemCard, HoldingEatStopsWhenTheFoodRunsOutOrWouldBeWasted) {
    Give("Cooked Shrimp", 3);
    Give("Fish Sandwich", 9);
    record.currentHp = 100;
    record.talents[Talent::FoodHealing] = 1;
    Start();
    OpenInInventory("Cooked Shrimp");
    EXPECT_TRUE(ShowsPart("+62 health"));
    Hold("Eat", 2);
    // The hold outlasts the food: three shrimps at 62 bring 100 to 286, and then nothing is left
    // to eat.
    EXPECT_EQ(Live().currentHp, 100 + 3 * 62);
    EXPECT_EQ(Count("Cooked Shrimp"), 0);

    Close();
    Tap("#Fish Sandwich");
    Hold("Eat", 2);
    // From 286 two sandwiches reach the maximum of 1000 and leave temporary health. The hold then
    // stops with seven of nine uneaten, and three shrimps plus two sandwiches make five foods
    // eaten.
    EXPECT_EQ(Live().currentHp, 1000);
    EXPECT_EQ(Live().tempHp, 125);
    EXPECT_EQ(Count("Fish Sandwich"), 7);
    EXPECT_EQ(Live().foodEaten, 5);
}

TEST_F(ItemCard, DrinksBoostGrantExperienceAndRestoreLevels) {
    Give("Tiny XP Elixir", 2);
    Give("Tiny Wisdom Potion", 1);
    Give("Medium Recall Potion", 2);
    Give("Prestige Pearl", 200);
    SetLevel(Skills::Mining, 40);
    record.highestMiningLevel = 100;
    record.highestFishingLevel = 10;
    // Recall potions are refused before the first prestige.
    record.prestiges = 1;
    Start();
    OpenInInventory("Tiny XP Elixir");
    Tap("Drink");
    EXPECT_NEAR(Live().boosts.Get(Id("Tiny XP Elixir")), 1800, 1);
    EXPECT_EQ(Count("Tiny XP Elixir"), 1);

    Close();
    Tap("#Tiny Wisdom Potion");
    Tap("Drink");
    EXPECT_EQ(Live().slayerXp, 7500);

    Close();
    Tap("#Medium Recall Potion");
    Tap("Drink");
    // Mining rises from 40 but stays under its best of 100, while Fishing may go no further than
    // its best of 10.
    EXPECT_EQ(Live().miningLevel, 65);
    EXPECT_EQ(Live().fishingLevel, 10);
    EXPECT_EQ(Live().slayerXp, 7500) << "a skill that gains no level keeps its progress";
}

TEST_F(ItemCard, ARefusedDrinkIsKeptAndSaysWhyOnce) {
    Give("Small Recall Potion", 1);
    Start();
    OpenInInventory("Small Recall Potion");
    // A hold repeats the action, so a refusal that did not end it would stack up messages or use
    // up the potion.
    Hold("Drink", 2);
    Dismiss("You cannot drink this until you prestige at least once!");
    // The game is running, so the live player is changed and not the record. That lifts the first
    // reason for refusal and exposes the second.
    PlayerManager::instance->player.prestiges = 1;
    Tap("Drink");
    Dismiss("All of your skills are already at the highest reached level!");
    EXPECT_EQ(Count("Small Recall Potion"), 1);
}

TEST_F(ItemCard, ARecipeTeachesOneShardHoweverLongItIsHeld) {
    Give("Mining Shard Recipe", 1);
    Start();
    OpenInInventory("Mining Shard Recipe");
    Hold("Use", 2);
    Dismiss("You learned how to craft a Mining Shard!");
    EXPECT_EQ(Live().temporaryElements.Get(Id("Mining Shard")), 1);
    EXPECT_EQ(Count("Mining Shard Recipe"), 0);
    // A second message waiting behind the dismissed one would show up here.
    EXPECT_FALSE(ShowsPart("You learned"));
}

TEST_F(ItemCard, ShardsAndTheWornCapeMakeTheNextCape) {
    for (const Skills skill : SkillsList::kAllSkills) {
        // Slayer has no part in this recipe, so its shard is left out of the gifts.
        if (skill != Skills::Slayer) Give(SkillsList::GetName(skill) + " Shard", 3);
    }
    record.cape = Id("Apprentice Cape");
    record.capePursuing = 2;
    Start();
    OpenInInventory("Mining Shard");
    // Using any one shard makes the cape. The worn cape is taken from its slot as an ingredient,
    // and the new one goes to the inventory, leaving the slot empty.
    Tap("Use");
    EXPECT_TRUE(Shows("Journeyman Cape"));
    EXPECT_EQ(Count("Journeyman Cape"), 1);
    EXPECT_EQ(Count("Apprentice Cape"), 0);
    EXPECT_EQ(Live().cape, "");
    EXPECT_EQ(Live().capePursuing, 0);

    Close();
    Tap("#Mining Shard");
    Tap("Use");
    EXPECT_TRUE(ShowsPart("This cape requires: \nJourneyman Cape (x1)\nWoodcutting Shard (x3)"));
    // The first cape took two of the three Mining Shards. The refused second attempt lists what is
    // needed and takes nothing.
    EXPECT_EQ(Count("Mining Shard"), 1);
}

TEST_F(ItemCard, ACharmSwitchesTheWeatherAndIsKept) {
    Give("Winter Charm", 1);
    Give("Spring Charm", 1);
    Start();
    OpenInInventory("Winter Charm");
    Tap("Activate");
    EXPECT_EQ(Live().activeWeather, Id("Winter Charm"));
    Tap("#Spring Charm");
    // While any charm's weather is active, another charm's card offers to switch it off, not to
    // replace it.
    Tap("Deactivate");
    EXPECT_EQ(Live().activeWeather, "");
    EXPECT_EQ(Count("Winter Charm"), 1);
}

TEST_F(ItemCard, CachesAreTradedForTheirContents) {
    Give("Resource Cache", 4);
    Start();
    const auto gathered = [&] {
        double sum = 0;
        for (const auto& [id, count] : Live().inventory)
            sum += SkillsList::IsGathering(ItemDatabase::instance->GetItemById(id)->skill) ? count : 0;
        return sum;
    };
    OpenInInventory("Resource Cache");
    // Opens a single cache by direct call; the button below then takes the remaining three
    // together.
    ItemDatabase::instance->resourceCache->OpenItem();
    const double single = gathered();
    EXPECT_THAT(single, AllOf(Ge(25), Le(81)));
    EXPECT_EQ(Count("Resource Cache"), 3);

    Tap("Open All");
    EXPECT_THAT(gathered() - single, AllOf(Ge(3), Le(30)));
    EXPECT_EQ(Count("Resource Cache"), 0);
    EXPECT_FALSE(IsOpen());
}

TEST_F(ItemCard, EquippingSwapsPiecesAndAsksBeforeAnEnchantIsLost) {
    Give("Iron Sword", 2);
    record.meleeWeapon = Id("Copper Sword");
    record.meleeWeaponEnchant = "10";
    Start();
    OpenInArmory("Iron Sword");
    // The figure in brackets is the gain over the worn Copper Sword, here 200 against 100.
    EXPECT_TRUE(ShowsPart("200 (+100) Melee attack"));
    Tap("Equip");
    // Declining must leave the sword and its enchant as they were, so the same question comes up
    // again on the next tap.
    Tap("No");
    EXPECT_EQ(Live().meleeWeaponEnchant, "10");
    Tap("Equip");
    Tap("Yes");
    EXPECT_EQ(Live().meleeWeaponEnchant, "");
    EXPECT_EQ(Live().meleeAttack, 200);
    // The replaced sword goes back to the inventory, and one of the two Iron Swords moves to the
    // slot.
    EXPECT_EQ(Count("Copper Sword"), 1);
    EXPECT_EQ(Count("Iron Sword"), 1);

    OpenWorn("MeleeWeapon");
    Tap("Unequip");
    EXPECT_EQ(Live().meleeAttack, 0);
    EXPECT_EQ(Count("Iron Sword"), 2);
}

TEST_F(ItemCard, InAFightNothingCanBeUsedOrTakenOff) {
    Give("Cooked Shrimp", 1);
    record.meleeWeapon = Id("Copper Sword");
    Start();
    // Sets the flag alone, without starting a fight, since the card's buttons are what is tested.
    PlayerManager::instance->inCombat = true;
    CardMenu::instance->ShowItemCard(Id("Cooked Shrimp"), true, true);
    Wait(0.5);
    EXPECT_TRUE(Shows("In Combat"));
    EXPECT_FALSE(CanTap("In Combat"));
    CardMenu::instance->ShowEquipmentDetails(Item::SlotType::MeleeWeapon);
    Wait(0.5);
    EXPECT_FALSE(Shows("Unequip"));

    // The card has to be closed first, or the check could not tell that an unknown id opens
    // nothing.
    Close();
    CardMenu::instance->ShowItemCard("no such item", true, true);
    EXPECT_FALSE(IsOpen());
}

TEST_F(ItemCard, SellingPaysWhatTheButtonSaysForTheChosenAmount) {
    Give("Normal Log", 15);
    record.talents[Talent::SellPrice] = 2;
    Start();
    OpenInInventory("Normal Log");
    // Only 15 logs are held, so an amount of 100 is not on offer.
    EXPECT_FALSE(CanTap("#cardSellToggleGroup/100"));
    Tap("#cardSellToggleGroup/10");
    // Tapping the button by its label ties the price shown to the gold paid: ten logs at 37.5
    // each.
    Tap("375");
    EXPECT_EQ(Count("Gold"), 375);
    // Ten is still the chosen amount, but five logs are left. Selling all five pays 187.5, rounded
    // up to 188.
    EXPECT_FALSE(CanTap("#cardSellButton"));
    Tap("All");
    Tap("#cardSellButton");
    EXPECT_EQ(Count("Gold"), 375 + 188);
    EXPECT_EQ(Count("Normal Log"), 0);
}

TEST_F(ItemCard, ScrappingAnUpgradedPieceAsksAndPaysOnlyForWhatIsStillHeld) {
    Give("Tungsten Sword +1", 2);
    record.talents[Talent::ScrapDust] = 1;
    Start();
    OpenInArmory("Tungsten Sword +1");
    Tap("#cardScrapButton");
    Dismiss("Are you sure you want to scrap this item for dust?", "Yes");
    EXPECT_EQ(Count("Ashen Dust"), 10);

    Tap("#cardScrapButton");
    // Empties the stock while the question is open, so the count must be checked again on Yes and
    // not only when asking.
    PlayerManager::instance->player.inventory[Id("Tungsten Sword +1")] = 0;
    Tap("Yes");
    EXPECT_EQ(Count("Ashen Dust"), 10);
}

TEST_F(ItemCard, AnItemBearsOneMarkAtMost) {
    Give("Normal Log", 1);
    Start();
    OpenInInventory("Normal Log");
    Tap("Favorite");
    // Marking as junk removes the favorite mark, and a second tap on the same mark clears it.
    Tap("Junk");
    EXPECT_THAT(Live().junkItems, ElementsAre(Id("Normal Log")));
    EXPECT_THAT(Live().favoriteItems, IsEmpty());
    Tap("Junk");
    EXPECT_THAT(Live().junkItems, IsEmpty());
}

TEST_F(ItemCard, TheStandardRecipeUpgradesAsManyAsTheMaterialsAllow) {
    Give("Nickel Sword", 5);
    Give("Ashen Dust", 1000);
    Give("Iron Sword +1", 7);
    Start();
    OpenInArmory("Nickel Sword");
    Tap("#cardUpgradeToggleGroup/All");
    // Each upgrade takes one sword, 300 dust and two Iron Sword +1. The dust and the iron swords
    // both allow three, so 100 dust, one iron sword and two Nickel Swords remain.
    Tap("Upgrade 3");
    EXPECT_EQ(Count("Nickel Sword +1"), 3);
    EXPECT_EQ(Count("Nickel Sword"), 2);
    EXPECT_EQ(Count("Ashen Dust"), 100);
    EXPECT_EQ(Count("Iron Sword +1"), 1);

    Tap("Upgrade 1");
    EXPECT_TRUE(Shows("Ashen Dust (x300)"));
    Tap("Iron Sword +1 (x2)");
    EXPECT_TRUE(Shows("Iron Sword")) << "a missing piece leads to the level below";
    EXPECT_EQ(Count("Nickel Sword"), 2);
}

TEST_F(ItemCard, TheBaseRecipeUpgradesAWornPieceInItsSlotAndKeepsItsEnchant) {
    record.meleeWeapon = Id("Nickel Sword +1");
    record.enchants[Enchant::StageJump] = 2;
    record.meleeWeaponEnchant = Enchant::StageJump;
    // Each material is given one above its cost, so a single piece left of each proves the exact
    // price.
    Give("Ashen Dust", 1201);
    Give("Viridian Dust", 1101);
    Give("Iron Sword", 3);
    Give("Copper Sword", 9);
    Start();
    OpenWorn("MeleeWeapon");
    // Switches the card from the standard recipe to the one made from base pieces.
    Tap("#cardUpgradeToggle");
    Tap("Upgrade 1");
    EXPECT_EQ(Live().meleeWeapon, Id("Nickel Sword +2"));
    EXPECT_EQ(Live().meleeWeaponEnchant, Enchant::StageJump)
        << "the enchant was paid for, and the slot is still filled";
    EXPECT_TRUE(Shows("Nickel Sword +2"));
    for (const char* name : {"Ashen Dust", "Viridian Dust", "Iron Sword", "Copper Sword"})
        EXPECT_EQ(Count(name), 1) << name;
    // The piece is upgraded within its slot; neither the old nor the new one passes through the
    // inventory.
    EXPECT_EQ(Count("Nickel Sword +1") + Count("Nickel Sword +2"), 0);
}

TEST_F(ItemCard, TheFirstLookAtAStageUnlocksIt) {
    Start();
    const Stage& stage = *StageDatabase::instance->GetStageById("12");
    CardMenu::instance->ShowStageInformation(stage, "Its drops");
    EXPECT_TRUE(Shows("New: Pumpkin Patch!"));
    EXPECT_THAT(Live().unlockedElements, testing::Contains("Stage_12"));
    // The first look stored the unlock, so the second shows the plain title.
    CardMenu::instance->ShowStageInformation(stage, "Its drops");
    EXPECT_TRUE(Shows("Pumpkin Patch"));
}

TEST_F(ItemCard, BeforeTheIntroductionEndsThereIsNoSellingOrUpgrading) {
    Give("Copper Sword", 1);
    Start();
    PlayerManager::instance->player.introductionFinished = false;
    CardMenu::instance->ShowItemCard(Id("Copper Sword"), true, true);
    EXPECT_TRUE(Shows("Equip"));
    EXPECT_FALSE(ShowsPart("Upgrade 1"));
    EXPECT_FALSE(Shows("Junk"));
}

}  // namespace
}  // namespace tarnwick
