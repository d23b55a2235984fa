/*
 * Checks the item and armory lists: which tiles appear, how they are ordered and coloured, what
 * bulk sales take and pay, and how the quick slot eats. As with the cards, the record is filled
 * before Start and results are read from the live player. Tile order and colour are read from the
 * tile objects, as taps cannot reveal them.
 */
#include "game/core/content/ItemDatabase.h"
#include "game/core/player/PlayerManager.h"
#include "game/hero/items/ItemMenu.h"
#include "game/hero/items/ItemObject.h"
#include "play/Scenario.h"

namespace tarnwick {
namespace {

class ItemLists : public Scenario {
protected:
    // The name must belong to an item that has a tile in the given menu, because both lookups are
    // dereferenced unchecked.
    static Object& Tile(const ItemMenu& menu, const char* name) {
        return menu.GetItemObject(*ItemDatabase::instance->GetItemByName(name))->object;
    }
};

TEST_F(ItemLists, TilesAppearWithTheLevelOrTheFirstOneHeld) {
    SetLevel(Skills::Woodcutting, 10);
    Start();
    Tap("Items");
    EXPECT_TRUE(Shows("Woodcutting: 10"));
    EXPECT_TRUE(CanTap("#Oak Log"));
    // Neither reached by level nor ever held, so it stays hidden.
    EXPECT_FALSE(CanTap("#Willow Log"));
    Tap("Armory");
    EXPECT_FALSE(Shows("Cape"));

    // Holding a first cape brings up both the tile and the title of its section.
    PlayerManager::instance->AddItem(*ItemDatabase::instance->apprenticeCape, 1);
    Wait(0.1);
    EXPECT_TRUE(Shows("Cape"));
    EXPECT_TRUE(CanTap("#Apprentice Cape"));
}

TEST_F(ItemLists, BulkSalesPayTheirTotalsAndSpareWhatIsKept) {
    Give("Normal Log", 250);
    Give("Normal Plank", 80);
    Give("Oak Log", 110);
    Give("Willow Log", 500);
    Give("Mining Shard", 500);
    Give("Copper Sword", 500);
    record.junkItems = {Id("Oak Log"), Id("Mining Shard"), Id("Copper Sword")};
    record.favoriteItems = {Id("Willow Log")};
    Start();
    Tap("Items");
    // This choice keeps 100 of each resource, so 150 of the 250 Normal Logs are sold and the 80
    // planks are left alone.
    Tap("#keepToggles/keepToggle2");
    EXPECT_TRUE(Shows("Sell All: 4.5K"));
    Tap("Sell Junk: 750");
    EXPECT_EQ(Count("Gold"), 750);
    // The total falls from 4500 by the 750 just paid for junk. The 3750 left is 150 Normal Logs at
    // 25 each.
    Tap("Sell All: 3.75K");
    Dismiss("Are you sure you want to sell all items in your inventory? Favorite items will not be sold.", "Yes");

    // Reading the counts after a restart shows that the sales and the keep choice were saved.
    Restart();
    EXPECT_EQ(Count("Gold"), 4500);
    EXPECT_EQ(Count("Normal Log"), 100);
    EXPECT_EQ(Count("Normal Plank"), 80);
    // The Willow Logs are spared as favorites; the shards and the sword stay unsold here although
    // they are marked as junk.
    for (const char* spared : {"Willow Log", "Mining Shard", "Copper Sword"}) EXPECT_EQ(Count(spared), 500) << spared;
    EXPECT_EQ(Live().keepResourcesAmount, 2);
    // The choice made on the items tab does not touch the one for gear.
    EXPECT_EQ(Live().keepGearAmount, 0);
}

TEST_F(ItemLists, AKeepChoiceThatIsNotOnOfferBecomesTheLast) {
    record.keepGearAmount = 7;
    // A negative index also becomes the last choice, 4, and not the first.
    record.keepResourcesAmount = -1;
    Start();
    EXPECT_EQ(Live().keepGearAmount, 4);
    EXPECT_EQ(Live().keepResourcesAmount, 4);
}

TEST_F(ItemLists, ATitleTapSwitchesTheSectionsOrder) {
    Give("Copper Sword +1", 1);
    Give("Iron Sword", 1);
    Start();
    // Compares positions among siblings, looked up afresh on each call, so it can be asked again
    // after each tap on the title.
    const auto upgradedComesFirst = [] {
        return Tile(*ArmoryMenu::instance, "Copper Sword +1").SiblingIndex() <
               Tile(*ArmoryMenu::instance, "Iron Sword").SiblingIndex();
    };
    Tap("Armory");
    EXPECT_TRUE(upgradedComesFirst());
    Tap("Melee Weapon");
    EXPECT_FALSE(upgradedComesFirst());
    Tap("Melee Weapon");
    EXPECT_TRUE(upgradedComesFirst());
}

TEST_F(ItemLists, AGearTileComparesWithTheWornPieceAndFlagsAnUpgrade) {
    record.meleeWeapon = Id("Iron Sword");
    Give("Copper Sword", 2);
    Give("Nickel Sword", 3);
    Give("Ashen Dust", 100);
    Start();
    Tap("Armory");
    Object& weaker = Tile(*ArmoryMenu::instance, "Copper Sword");
    Object& stronger = Tile(*ArmoryMenu::instance, "Nickel Sword");
    Wait(1);
    // The number is the count held. Its colour tells whether the piece is weaker or stronger than
    // the worn Iron Sword.
    EXPECT_EQ(weaker.Widget<Text>("amount").GetText(), "<color=#FF6464>2</color>");
    EXPECT_EQ(stronger.Widget<Text>("amount").GetText(), "<color=#64FF64>3</color>");
    // The arrow depends on the materials held, not on strength: 100 dust is enough for the Copper
    // Sword but not for the Nickel Sword.
    EXPECT_TRUE(weaker.Find("upgradeArrow")->IsActive());
    EXPECT_FALSE(stronger.Find("upgradeArrow")->IsActive());
}

TEST_F(ItemLists, TheQuickSlotEatsTheFoodChosenOnItsCard) {
    Give("Cooked Shrimp", 10);
    record.currentHp = 800;
    Start();
    Tap("Hero");
    // Nothing is chosen for the slot yet, so the hold only explains its use.
    Hold("#heroQuickSlot", 1);
    Dismiss("Add a type of food here to use it quickly before jumping back into battle.");
    Tap("Items");
    Tap("#Cooked Shrimp");
    Tap("#cardQuickSlotToggle");
    Tap("#cardExitButton");
    Tap("Hero");
    Hold("#heroQuickSlot", 2);
    // Four shrimps at 50 each lift 800 to 1000, and the hold stops there with six left.
    EXPECT_EQ(Live().currentHp, 1000);
    EXPECT_EQ(Count("Cooked Shrimp"), 6);
}

}  // namespace
}  // namespace tarnwick
