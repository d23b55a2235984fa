/*
 * Checks prices, caps and grants that the content works out from the player's record, and that the
 * server's guild talent rules agree with the game's. Each test fills the record before Start and
 * reads ItemDatabase::instance after it.
 */
#include "game/core/content/Formulas.h"
#include "game/core/content/ItemDatabase.h"
#include "play/Scenario.h"
#include "server/ShippedContent.h"

namespace tarnwick {
namespace {

// The content rules whose result depends on the player's record.
using ContentRules = Scenario;

TEST_F(ContentRules, ATalentsPriceCountsOnlyItsOwnTree) {
    record.talents[Talent::SellPrice] = 2;
    record.talents[Talent::ToolDiscount] = 1;
    Start();
    const ItemDatabase& items = *ItemDatabase::instance;

    // The figures fit one more than the ranks held in the same tree: 2 + 1 ranks give 4, and a
    // tree without ranks gives 1.
    EXPECT_EQ(items.GetTalentById(Talent::OfflineTime)->GetPrice(), 4);
    EXPECT_EQ(items.GetTalentById(Talent::PetDamage)->GetPrice(), 1);
    EXPECT_TRUE(items.GetTalentById(Talent::StoreDiscount)->CanPurchase());
    EXPECT_FALSE(items.GetTalentById(Talent::PrestigePearls)->CanPurchase());
}

TEST_F(ContentRules, CostsCapsAndGrantsFollowTheRecord) {
    record.talents[Talent::ToolDiscount] = 1;
    record.capePursuing = 3;
    SetHeroLevel(7);
    Give("Prestige Pearl", 200);
    Start();
    const ItemDatabase& items = *ItemDatabase::instance;

    EXPECT_EQ(Formulas::GetCostToUpgradeTool(0, 1), 1);
    EXPECT_EQ(Formulas::GetCostToUpgradeTool(0, 3), 27);
    EXPECT_EQ(items.talentPrism->GetUniqueAmount(), 7);
    EXPECT_EQ(items.guildEnergy->GetUniqueAmount(), 5);
    EXPECT_EQ(items.GetItemByName("Mining Shard Recipe")->GetPersistentAmount(), 6);
    const Item& potion = *items.GetItemByName("Tiny Wisdom Potion");
    // Measured against the potion's own base amount, so a change to that number alone leaves the
    // test standing.
    EXPECT_EQ(potion.GetGrantAmount(), 3 * potion.grantAmount);
}

TEST_F(ContentRules, TheServiceReadsTheSameGuildTalentsAsTheGame) {
    Start();
    const auto rules = server::WithShippedContent({}).guildTalents;
    // With equal sizes, finding each of the game's ids below also rules out an extra talent on the
    // server's side.
    ASSERT_EQ(rules.size(), ItemDatabase::instance->guildTalentList.size());
    for (const GuildTalent* talent : ItemDatabase::instance->guildTalentList) {
        EXPECT_EQ(rules.at(talent->id).maxRank, talent->maxRank);
        EXPECT_EQ(rules.at(talent->id).requiredPoints, talent->requiredPoints);
    }
}

}  // namespace
}  // namespace tarnwick
