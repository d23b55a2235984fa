/*
 * Builds the full game content for each test and checks what loading derives from it: the upgrade
 * variants, sort indexes, weights, prices and statistics. Items are looked up by display name
 * through Named(), and the expected numbers are written out by hand, so a change to the content
 * data or to a formula shows up here.
 */
#include <gmock/gmock.h>

#include "game/core/content/GameContent.h"

namespace tarnwick {
namespace {

class ItemTest : public testing::Test {
protected:
    // Throws on an unknown name, so a misspelt or renamed item fails the test with that name
    // instead of dereferencing null.
    const Item& Named(std::string_view name) {
        const Item* item = content.items.GetItemByName(name);
        if (!item) throw std::invalid_argument(std::string(name));
        return *item;
    }

    GameContent content;
};

TEST_F(ItemTest, VariantsStandAheadOfTheirItemAndShareItsRecipe) {
    const Item& sword = Named("Iron Sword");
    const auto place = std::ranges::find(content.items.itemList, &sword);
    for (int level = 1; level <= 5; ++level) {
        // The index is negative: level 1 reads five places before the plain item and level 5 the
        // place just before it, so the variants must stand in rising order with nothing between.
        const Item& variant = *place[level - 6];
        EXPECT_EQ(variant.name, "Iron Sword +" + std::to_string(level));
        EXPECT_EQ(content.items.GetItemById(sword.itemId + "+" + std::to_string(level)), &variant);
        EXPECT_EQ(variant.GetRawId(), sword.itemId);
        EXPECT_TRUE(variant.hideUntilObtained);
        EXPECT_EQ(variant.requiredItems.at(0).item, &Named("Iron Bar"));
    }
    EXPECT_EQ(content.items.GetItemById(sword.itemId + "+6"), nullptr);
}

TEST_F(ItemTest, SortIndexesAndWeightsAreDerivedAtLoad) {
    EXPECT_EQ(Named("Large XP Elixir").itemSortIndex, 3);
    EXPECT_EQ(Named("Leather Boots +1").itemSortIndex, 6);
    EXPECT_EQ(Named("Staff").itemSortIndex, 2);
    EXPECT_EQ(Named("White Crystal").weight, 1);
    EXPECT_EQ(Named("Magic Crystal").weight, 11);
    EXPECT_EQ(Named("Staff").weight, 66);
}

TEST_F(ItemTest, PricesFollowTheRemoteValuesInForce) {
    // Set after the content was loaded, so a price fixed at load time would fail. With 7 in force
    // the Iron Sword sells for 28 and its +2 variant for three times that, 84.
    content.cloud.cloudVariables = {.skillingItemPriceTier2 = 7, .slayerItemPriceTier2 = 100};
    const std::pair<const char*, double> cases[] = {
        {"Oak Plank", 7},      {"Cooked Sardine", 14}, {"Iron Bar", 14},       {"Iron Sword", 28},
        {"Iron Sword +2", 84}, {"Iron Greaves", 100},  {"Journeyman Cape", 0}, {"Mining Shard", 0}};
    for (const auto& [name, price] : cases) EXPECT_EQ(Named(name).GetSellPrice(), price) << name;
}

TEST_F(ItemTest, StatisticsAndTimersFollowSlotTierAndLevel) {
    // The four numbers are attack, accuracy, critical chance and defence, in the order of the
    // getters below.
    const std::pair<const char*, std::array<int, 4>> cases[] = {{"Tungsten Sword +2", {500, 0, 4, 0}},
                                                                {"Copper Platebody +2", {0, 75, 0, 1}},
                                                                {"Druid Amulet", {0, 100, 0, 3}},
                                                                {"Expert Cape", {60, 60, 6, 6}},
                                                                {"Oak Log", {0, 0, 0, 0}}};
    for (const auto& [name, stats] : cases) {
        const Item& item = Named(name);
        EXPECT_THAT(stats, testing::ElementsAre(item.GetAttackStat(), item.GetAccuracyStat(),
                                                item.GetCriticalChanceStat(), item.GetDefenceStat()))
            << name;
    }
    EXPECT_EQ(Named("Oak Log").GetRequiredLevel(), 10);
    EXPECT_EQ(Named("Oak Log").GetTimer(), 20);
    EXPECT_EQ(Named("Mining Shard").GetTimer(), 86400);
    EXPECT_EQ(Named("Tiny XP Elixir").GetTimer(), 0);
}

TEST(ItemUpgradeTables, CompoundFromTierToTier) {
    // The row holds running totals: 8, then 24 more makes 32, then 48 more makes 80.
    EXPECT_THAT(Item::upgradeBaseItemAmounts[3], testing::ElementsAre(8, 32, 80, 160, 280));
    EXPECT_THAT(Item::upgradeDustAmounts[3], testing::ElementsAre(2600, 7200, 15000, 26800, 43400));
}

}  // namespace
}  // namespace tarnwick
