/*
 * Checks the upgrade recipes and the contents of caches against loaded content. Recipes are
 * compared exactly, while cache draws are random and are compared with expected counts inside a
 * tolerance. The fixture seeds the generator for each test, so the same code gives the same draws,
 * but a changed number or order of draws shifts the results that follow.
 */
#include <gmock/gmock.h>

#include <limits>
#include <map>

#include "base/Random.h"
#include "game/core/content/GameContent.h"
#include "game/hero/items/Caches.h"

namespace tarnwick {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

class ItemRules : public testing::Test {
protected:
    // The constructor body runs after the members are built, so loading the content cannot use up
    // seeded draws.
    ItemRules() { Random::Seed(7); }

    const Item& ById(const std::string& id) const { return *items.GetItemById(id); }

    GameContent content;
    const ItemDatabase& items = content.items;
};

TEST_F(ItemRules, TheBaseRecipeGrowsWithTierAndLevel) {
    using Needs = std::map<std::string, double>;
    // The item itself is left out of each row and added in the loop. For Tungsten Sword +2 the 48
    // Copper Swords are the step from 32 to 80 in Item::upgradeBaseItemAmounts[3].
    const std::pair<const char*, Needs> cases[] = {
        {"Copper Sword", {{"Ashen Dust", 100}}},
        {"Copper Sword +4", {{"Aurum Dust", 100}}},
        {"Iron Sword +1", {{"Ashen Dust", 200}, {"Viridian Dust", 400}, {"Copper Sword", 2}}},
        {"Nickel Sword", {{"Ashen Dust", 1100}, {"Iron Sword", 2}, {"Copper Sword", 4}}},
        {"Tungsten Sword +2",
         {{"Ashen Dust", 7800},
          {"Viridian Dust", 4600},
          {"Cerulean Dust", 2600},
          {"Nickel Sword", 2},
          {"Iron Sword", 12},
          {"Copper Sword", 48}}},
    };
    // Taken by copy, since the loop adds an entry to the expected needs.
    for (auto [name, expected] : cases) {
        Needs needs;
        for (const auto& [input, count] : items.GetItemByName(name)->GetRequiredItemsNeededToUpgradeBase())
            needs[input->name] = count;
        expected[name] = 1;
        EXPECT_EQ(needs, expected);
    }
    EXPECT_TRUE(items.GetItemByName("Iron Sword +5")->GetRequiredItemsNeededToUpgradeBase().empty());
}

TEST_F(ItemRules, OneCacheGivesFiveToNineKindsAndRarelyNine) {
    std::map<int, int> hauls;
    for (int draw = 0; draw < 2000; ++draw) {
        const StringDoubleDictionary haul = Caches::DrawOne(*items.materialCache);
        ++hauls[haul.Count()];
        for (const auto& [id, amount] : haul) {
            ASSERT_TRUE(SkillsList::IsArtisan(ById(id).skill) && ById(id).itemSection == 1) << id;
            ASSERT_THAT(amount, AllOf(Ge(5), Le(9)));
        }
    }
    // Must come before the lookups below, because operator[] on the map would add a missing key
    // and change the size.
    EXPECT_EQ(hauls.size(), 5u);
    EXPECT_NEAR(hauls[5], 2000 / 5, 60);
    // The share 24/625 equals 4/5 x 3/5 x 2/5 x 1/5. In whole numbers 48000 / 625 gives 76, so 46
    // to 106 hauls of nine kinds pass.
    EXPECT_NEAR(hauls[9], 2000 * 24 / 625, 30);
}

TEST_F(ItemRules, ABatchOfArmorCachesFavorsTheLowTiers) {
    std::map<int, double> byTier;
    for (const auto& [id, amount] : Caches::DrawAll(*items.armorCache, 20000)) {
        ASSERT_TRUE(Item::IsArmorSlot(ById(id).slotType) && ById(id).upgradeLevel == 0) << id;
        byTier[ById(id).itemTier] += amount;
    }
    // The expected ratios are the squares of the tiers: 2 x 2 = 4 here and 12 x 12 = 144 below,
    // where the rare high tier needs a wider tolerance.
    EXPECT_NEAR(byTier[1] / byTier[2], 4, 0.4);
    EXPECT_NEAR(byTier[1] / byTier[12], 144, 30);
    // Gold is not a cache, and opening it gives an empty haul.
    EXPECT_EQ(Caches::DrawAll(*items.gold, 5).Count(), 0);
}

// A hoard of billions is opened as a scaled-up sample (tarnwick-bench times it), which must give as much per cache.
TEST_F(ItemRules, AHoardOfCachesGivesAsMuchPerCacheAsASmallerBatch) {
    const auto perCache = [](const StringDoubleDictionary& haul, int count) {
        double sum = 0;
        for (const auto& [id, amount] : haul) sum += amount;
        return sum / count;
    };
    const int hoard = std::numeric_limits<int>::max();
    for (const Item* cache : {items.resourceCache, items.materialCache, items.armorCache}) {
        const double opened = perCache(Caches::DrawAll(*cache, hoard), hoard);
        const double fewer = perCache(Caches::DrawAll(*cache, 30000), 30000);
        EXPECT_NEAR(opened, fewer, 0.03 * fewer) << cache->name;
        if (cache == items.resourceCache) {
            // A fixed bound beside the relative one: 3 percent of 5.5 would allow about 0.165,
            // this allows 0.05.
            EXPECT_NEAR(opened, 5.5, 0.05);
        }
    }
}

}  // namespace
}  // namespace tarnwick
