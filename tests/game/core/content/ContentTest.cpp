/*
 * Loads the game's content and holds it against what the rules expect of it: sources, tiers,
 * recipes, ids, drops, prices and sounds. The fixture builds a new GameContent for each test and
 * gathers the items that fights and other rewards hand out; the first test grows that set through
 * the shop and crafting until nothing new turns up. Items are compared by pointer, so two lookups
 * agree when they return the same object. The last test needs no fixture and asks AudioClip for
 * its clips directly.
 */
#include <gmock/gmock.h>

#include <set>

#include "game/core/content/GameContent.h"
#include "game/core/content/GameSettings.h"

// Loading proves that ids are unique and that references, icons and clips resolve. These tests prove the rest of what
// the rules take for granted about the shipped content.
namespace tarnwick {
namespace {

using GroupType = EnemyGroup::EnemyGroupType;
using SkillsList::Skills;
using testing::ElementsAre;

// Item tiers in a line run from 1 to this value. It is also the level tier from which slayer
// bosses must drop the armor cache.
constexpr int kTiers = 12;

class ContentTest : public testing::Test {
protected:
    // Leaves out upgraded versions, which share itemList with their base items. The order of
    // itemList is kept, and the test of item lines relies on that when it matches positions to
    // tiers.
    template <typename Predicate>
    std::vector<const Item*> BaseItems(Predicate matches) const {
        std::vector<const Item*> found;
        for (const Item* item : items.itemList) {
            if (item->upgradeLevel == 0 && matches(*item)) found.push_back(item);
        }
        return found;
    }

    // What fights drop by rule or by hand, and what prestige, levels and the backend hand out.
    std::set<const Item*> Given() const {
        std::set<const Item*> given = Droppable();
        given.insert({items.prestigePearls, items.talentPrism, items.guildEnergy});
        return given;
    }

    // Joins three sources: the currencies and tickets, the recipes, and what the stages yield.
    // Being a set, it holds an item once however many levels drop it.
    std::set<const Item*> Droppable() const {
        std::set<const Item*> drops = {items.gold, items.platinum, items.slayerTickets};
        for (const Item* recipe : BaseItems([](const Item& item) { return item.recipeFor; })) drops.insert(recipe);
        for (const Stage* stage : content.stages.stageList) {
            for (const auto& level : stage->enemyGroup.difficulties) {
                for (const PooledItem& drop : level.drops) drops.insert(drop.item);
                // Boss armor is not among a level's listed drops, so it is added by tier: a level
                // of tier 7 adds the Slayer items of tier 7. A level whose tier no item has adds
                // nothing.
                if (stage->enemyGroup.enemyGroupType != GroupType::SLAYER_BOSS) continue;
                for (const Item* armor : items.skillingItems.at(Skills::Slayer)) {
                    if (armor->itemTier == level.tier) drops.insert(armor);
                }
            }
        }
        return drops;
    }

    // Whether the item can be bought or made with what is already within reach.
    bool InReach(const Item& item, const std::set<const Item*>& had) const {
        // Holding the currency is enough. The price is not weighed, because the question is
        // whether a source exists, not how long it takes.
        for (const ShopItem* offer : items.shopItemList) {
            if (offer->itemPurchase == &item && had.contains(offer->currency)) return true;
        }
        // Shards do not go through requiredItems: one is within reach as soon as a recipe that
        // names it has been had.
        if (item.itemType == Item::ItemType::CapeShard) {
            return std::ranges::any_of(had, [&](const Item* recipe) { return recipe->recipeFor == &item; });
        }
        // Items that belong to a skill other than Slayer can be made, unless they are permanent.
        // Capes are let through by their slot, and anything else has to come from a drop, a reward
        // or the shop.
        const bool node = item.skill != Skills::None && item.skill != Skills::Slayer && !item.permanent;
        if (!node && item.slotType != Item::SlotType::Cape) return false;
        // An item without inputs passes at once, since all_of is true for an empty list. That
        // gives the crafting chains their start.
        return std::ranges::all_of(item.requiredItems, [&](const auto& input) { return had.contains(input.item); });
    }

    GameContent content;
    const ItemDatabase& items = content.items;
};

TEST_F(ContentTest, EveryItemCanBeHad) {
    std::set<const Item*> had = Given();
    const auto missing = [&](const Item& item) { return !had.contains(&item); };
    // Repeats until a whole pass adds nothing. Starting from 0 makes the first pass run, as the
    // set already holds items. BaseItems returns its own vector, so inserting into the set during
    // the inner loop does not disturb the iteration, and an item found early in a pass can already
    // unlock a later one.
    for (size_t before = 0; before != had.size();) {
        before = had.size();
        for (const Item* item : BaseItems(missing)) {
            if (InReach(*item, had)) had.insert(item);
        }
    }
    for (const Item* item : BaseItems(missing)) ADD_FAILURE() << item->name << " has no source";
}

TEST_F(ContentTest, EveryLineHasOneItemOfEachTierAndNeighboursLookDifferent) {
    // A line is the set of items that share a skill, a section and a slot. Permanent items and
    // those without a skill belong to none.
    std::map<std::tuple<Skills, int, Item::SlotType>, std::vector<const Item*>> lines;
    for (const Item* item : BaseItems([](const Item& item) { return item.skill != Skills::None && !item.permanent; })) {
        lines[{item->skill, item->itemSection, item->slotType}].push_back(item);
    }
    EXPECT_EQ(lines.size(), 8 * 2 + 6);
    for (const auto& [key, line] : lines) {
        // Asserted rather than expected, because the loop below indexes the line up to kTiers and
        // a shorter one would be read past its end.
        ASSERT_EQ(line.size(), kTiers) << line.front()->name;
        for (int i = 0; i < kTiers; ++i) {
            const Item& item = *line[i];
            SCOPED_TRACE(item.name);
            // Also fixes the order: the first item listed must be tier 1, the next tier 2, and so
            // on.
            EXPECT_EQ(item.itemTier, i + 1);
            EXPECT_GT(item.GetPrice(), 0);
            EXPECT_TRUE(item.canBeBoosted);
            // Only items with a slot can be upgraded; the others must have a limit of 0.
            EXPECT_EQ(item.maxUpgradeLevel, item.slotType == Item::SlotType::None ? 0 : Item::kMaxUpgradeLevel);
            EXPECT_EQ(item.healthRestoreAmount > 0, item.skill == Skills::Cooking);
            // The test for the first position comes first, so line[i - 1] is never read with i at
            // 0.
            EXPECT_TRUE(i == 0 || item.sprite != line[i - 1]->sprite);
            // Since inputs always weigh less than the result, weight rises along any chain of
            // these recipes, and no item can end up needing itself.
            for (const auto& input : item.requiredItems) EXPECT_LT(input.item->weight, item.weight);
        }
    }
}

TEST_F(ContentTest, EverySheetAndBackdropIsBaked) {
    std::vector<std::string> paths;
    for (const Item* item : items.itemList) {
        if (Item::IsWeaponSlot(item->slotType)) {
            paths.insert(paths.end(), {item->weaponEffect, item->weaponModelMale, item->weaponModelFemale});
        }
        // Weather effects keep their sheet in the same field as the effect of a weapon.
        if (item->itemType == Item::ItemType::WeatherEffect) paths.push_back(item->weaponEffect);
    }
    for (const Pet* pet : content.pets.petsList) {
        // A pet's sheet is a prefix, completed by the id of the skin.
        for (const Pet::PetSkin& skin : pet->skins) paths.push_back(pet->sheet + skin.id);
    }
    for (const Stage* stage : content.stages.stageList) {
        paths.push_back(stage->backdrop + "/Near");
        for (const EnemyTemplate& enemy : stage->enemyGroup.enemies) paths.push_back(enemy.sheet);
    }
    // Going through a set looks up a path once, so a missing sheet shared by several items is
    // reported a single time.
    for (const std::string& path : std::set(paths.begin(), paths.end())) EXPECT_TRUE(Sprite::Find(path)) << path;
}

TEST_F(ContentTest, TheTutorialAndTheCapesHaveTheirRecipes) {
    const auto recipeOf = [&](std::string_view name) {
        std::vector<std::string> inputs;
        const Item* item = items.GetItemByName(name);
        // Keeps a missing item apart from one with an empty recipe, which is a valid result for
        // Normal Log.
        if (!item) return std::vector<std::string>{"no such item"};
        // Writes an input's name as often as it is needed, so a count of 3 becomes three equal
        // entries and a plain vector comparison checks names, counts and order together.
        for (const auto& [input, count] : item->requiredItems) inputs.insert(inputs.end(), count, input->name);
        return inputs;
    };
    EXPECT_THAT(recipeOf("Normal Log"), ElementsAre());
    EXPECT_THAT(recipeOf("White Crystal"), ElementsAre());
    EXPECT_THAT(recipeOf("Magic Crystal"), ElementsAre("White Crystal"));
    EXPECT_THAT(recipeOf("Staff"), ElementsAre("Magic Crystal", "Normal Log"));
    EXPECT_EQ(items.GetToolByName("Axe"), items.GetToolOfSkill(Skills::Woodcutting));

    const std::string capes[] = {"Apprentice Cape", "Journeyman Cape", "Expert Cape", "Master Cape",
                                 "Grandmaster Cape"};
    // Cape n takes the cape before it and n shards for each tool's skill, in the order of
    // toolList. The first takes one shard of each and no cape; the fifth takes a Master Cape and
    // five of each.
    for (int n = 1; n <= 5; ++n) {
        std::vector<std::string> expected;
        if (n > 1) expected.push_back(capes[n - 2]);
        for (const Tool* tool : items.toolList)
            expected.insert(expected.end(), n, SkillsList::GetName(tool->skill) + " Shard");
        EXPECT_EQ(recipeOf(capes[n - 1]), expected);
    }
}

// Old records, the leaderboards and the special-item rules name these stages and items by their ids and names.
TEST_F(ContentTest, StagesAndSpecialItemsHaveTheIdsAndNamesTheRulesUse) {
    using enum GroupType;
    const std::tuple<const char*, const char*, GroupType, int> stages[] = {
        {"10", "Slime Fields", SLAYER_MONSTER, 1},     {"12", "Pumpkin Patch", SLAYER_MONSTER, 2},
        {"14", "Goblin Mountains", SLAYER_MONSTER, 3}, {"16", "Graveyard", SLAYER_MONSTER, 4},
        {"18", "Elemental Plane", SLAYER_MONSTER, 5},  {"11", "Gilded Slime", SLAYER_BOSS, 1},
        {"13", "The Pumpking", SLAYER_BOSS, 2},        {"15", "Mad Knight", SLAYER_BOSS, 3},
        {"17", "The Countess", SLAYER_BOSS, 4},        {"19", "Elementals", SLAYER_BOSS, 5},
        {"-1", "The Ancient", GUILD_BOSS, 1}};
    for (const auto& [id, name, type, tier] : stages) {
        const Stage* stage = content.stages.GetStageById(id);
        // Stops the test here, as the lines below read through the pointer.
        ASSERT_TRUE(stage) << id;
        EXPECT_EQ(stage->stageName, name) << id;
        EXPECT_EQ(stage->enemyGroup.enemyGroupType, type) << id;
        EXPECT_EQ(stage->stageTier, tier) << id;
        // A set counts different weaknesses, not enemies: five monsters that share one weakness
        // count as 1 and fail the check for monster stages.
        std::set<CombatStyles::Styles> weaknesses;
        for (const EnemyTemplate& enemy : stage->enemyGroup.enemies) weaknesses.insert(enemy.weakAgainst);
        if (type == SLAYER_MONSTER) {
            EXPECT_GE(weaknesses.size(), 3u) << id << " needs monsters of mixed weaknesses";
        }
    }

    EXPECT_EQ(items.gold->name, "Gold");
    EXPECT_EQ(items.platinum->name, "Platinum");
    const std::pair<const char*, const char*> cosmetics[] = {{"345", "Outfit"}, {"372", "Ears"},   {"373", "Outfit"},
                                                             {"374", "Outfit"}, {"375", "Outfit"}, {"376", "Outfit"},
                                                             {"377", "Outfit"}, {"378", "Outfit"}};
    for (const auto& [id, kind] : cosmetics) {
        const Item* item = items.GetItemById(id);
        ASSERT_TRUE(item) << id;
        EXPECT_THAT(item->name, testing::HasSubstr(kind)) << id;
        EXPECT_TRUE(item->permanent && !item->sellable) << id << " would be lost or sold, and the look with it";
    }
    // Checked apart from the cosmetics, which its id falls between, because it need not be
    // permanent.
    ASSERT_TRUE(items.GetItemById("346"));
    EXPECT_EQ(items.GetItemById("346")->name, "Name Change");
}

TEST_F(ContentTest, StagesDropWhatTheirCardsPromise) {
    using enum PetRarity;
    const std::map<GroupType, std::set<PetRarity>> promisedMedals = {
        {GroupType::SLAYER_MONSTER, {Common, Uncommon, Rare}},
        {GroupType::SLAYER_BOSS, {Epic}},
        {GroupType::GUILD_BOSS, {Common, Uncommon, Rare, Epic}}};
    // Ordered by boss tier, so stageTier - 1 is the index. The five slayer boss stages have tiers
    // 1 to 5, which keeps it within the array.
    const Item* dusts[] = {items.grayDust, items.greenDust, items.blueDust, items.redDust, items.goldDust};
    ASSERT_EQ(content.stages.stageList.size(), 11);
    for (const Stage* stage : content.stages.stageList) {
        SCOPED_TRACE(stage->stageName);
        const GroupType type = stage->enemyGroup.enemyGroupType;
        EXPECT_EQ(stage->enemyGroup.difficulties.size(), type == GroupType::GUILD_BOSS ? 1 : 5);
        int difficulty = 0;
        for (const auto& level : stage->enemyGroup.difficulties) {
            // Each difficulty lies five tiers above the one before: a stage of tier 2 has levels
            // of tier 2, 7, 12, 17 and 22. The increment inside the macro is sound because the
            // macro evaluates its arguments once.
            EXPECT_EQ(level.tier, stage->stageTier + 5 * difficulty++);
            std::set<PetRarity> medals;
            std::set<const Item*> others, promised;
            for (const PooledItem& drop : level.drops) {
                if (drop.item->petMedalRarity == None)
                    others.insert(drop.item);
                else
                    medals.insert(drop.item->petMedalRarity);
            }
            if (type == GroupType::GUILD_BOSS) promised.insert(items.guildCoin);
            if (type == GroupType::SLAYER_BOSS) promised.insert(dusts[stage->stageTier - 1]);
            // With kTiers at 12, the tier 2 boss gives the cache from its third difficulty on, and
            // the tier 1 boss from its fourth, which is tier 16.
            if (type == GroupType::SLAYER_BOSS && level.tier >= kTiers) promised.insert(items.armorCache);
            EXPECT_EQ(medals, promisedMedals.at(type));
            // Compares whole sets, so a drop that was not promised fails just as a missing one
            // does.
            EXPECT_EQ(others, promised);
        }
    }
    // The two flags must be opposites: a drop is either permanent or open to boosts, never both
    // and never neither.
    for (const Item* item : Droppable()) EXPECT_NE(item->permanent, item->canBeBoosted) << item->name;
}

TEST_F(ContentTest, TheStoreSellsEveryEnchantAndSkinAndNothingForFree) {
    std::set<std::string> offered;
    for (const ShopItem* offer : items.shopItemList) {
        SCOPED_TRACE(offer->name);
        offered.insert(offer->name);
        EXPECT_NE(offer->purchaseSection, ShopItem::PurchaseSection::Upgrade);
        // Reads as an implication: an offer that hands out an item or a pet must name a currency
        // and cost more than zero. Offers with neither are not held to this.
        EXPECT_TRUE(!(offer->itemPurchase || offer->pet) || (offer->currency && offer->initialPrice > 0));
        // For offers of an item, a starting quantity of 0 is required for gold and forbidden for
        // everything else.
        EXPECT_TRUE(!offer->itemPurchase || (offer->initialQuantity == 0) == (offer->itemPurchase == items.gold));
    }
    EXPECT_EQ(items.enchantList.size(), 20);
    for (const Enchant* enchant : items.enchantList) EXPECT_TRUE(offered.contains(enchant->enchantName));
    for (const Pet* pet : content.pets.petsList) {
        EXPECT_THAT(pet->medal->name, testing::HasSubstr(" Medal"));
        // The main skin must not be offered, and each other skin must be, under the pet's name
        // followed by the skin's id.
        for (const auto& skin : pet->skins) EXPECT_NE(offered.contains(pet->petName + skin.id), skin.isMainSkin);
    }
}

TEST_F(ContentTest, TalentsAndCapsFitTheRules) {
    for (int id = 0; id < 28; ++id) ASSERT_TRUE(items.GetTalentById(std::to_string(id))) << id;
    for (const char* id : {Talent::TicketDiscount, Talent::ToolDiscount, Talent::StoreDiscount, Talent::BossDiscount}) {
        // At full rank the discount has to stay below the whole price, or the cost would fall to
        // zero or less.
        EXPECT_LT(items.GetTalentById(id)->maxRank * Talent::kSharePerRank, 1) << id;
    }
    for (int id = 0; id < 3; ++id) EXPECT_TRUE(items.GetGuildTalent(id)) << id;
    // Stage tiers end at 5 and difficulties count from 0 to 4, so this is the highest level a
    // slayer stage asks for. A lower cap would put that stage out of reach.
    EXPECT_GE(GameSettings::Get().maxSkillLevel, Formulas::GetStageLevelRequirement(5, 4));
    // 1000 << 19 is 524,288,000, the last rung of the worker ladder, and still fits an int.
    EXPECT_GE(GameSettings::Get().maxToolLevel, 1000 << 19);

    const Item& log = *items.GetItemByName("Normal Log");
    // Two nodes run side by side, and 60 / GetTimer() is the number of rounds a minute. At that
    // pace, the experience for the level that tier 2 requires must take 15 minutes at most.
    const double xpPerMinuteOfBothNodes = 2 * log.GetExperience() * 60 / log.GetTimer();
    EXPECT_LE(Formulas::GetXpRequiredForSkillLevel(Item::GetRequiredLevel(2)) / xpPerMinuteOfBothNodes, 15);
}

// The record's own remote values are all zero, so until the backend sends its own the shipped ones are the economy.
TEST_F(ContentTest, TheShippedRemoteValuesPayMoreForMore) {
    const CloudVariables& cloud = content.cloud.cloudVariables;
    EXPECT_GT(cloud.skillingItemXp, 0);
    EXPECT_GT(cloud.SkillingItemPrice(1), 0);
    EXPECT_GT(cloud.SlayerItemPrice(1), 0);
    for (int tier = 2; tier <= kTiers; ++tier) {
        // Strictly greater, so two neighbouring tiers with equal prices fail as well.
        EXPECT_GT(cloud.SkillingItemPrice(tier), cloud.SkillingItemPrice(tier - 1)) << tier;
        EXPECT_GT(cloud.SlayerItemPrice(tier), cloud.SlayerItemPrice(tier - 1)) << tier;
    }
    // Gold for each platinum, from the smallest exchange to the largest.
    const double rates[] = {cloud.platinumToGold10 / 10, cloud.platinumToGold100 / 100, cloud.platinumToGold1000 / 1000,
                            cloud.platinumToGold10000 / 10000};
    EXPECT_GT(rates[0], 0);
    // Equal rates pass. If 10 platinum paid 1000 gold, 100 would have to pay at least 10,000. With
    // the smallest rate above zero, a sorted list also means that the rest are positive.
    EXPECT_TRUE(std::ranges::is_sorted(rates)) << "a larger exchange must not pay less for each platinum";
    EXPECT_TRUE(cloud.appOnline);
    EXPECT_GT(cloud.playerDataSaveTime, 0);
}

// The caches, the daily offers and the pet ranks draw from the content. Each must hold more than its largest draw.
TEST_F(ContentTest, EveryDrawHasEnoughToChooseFrom) {
    // Counts from itemList directly, so upgraded versions are part of a pool here, unlike in
    // BaseItems.
    const auto poolSize = [&](const auto& belongs) {
        return std::ranges::count_if(items.itemList,
                                     [&](const Item* item) { return !item->permanent && belongs(*item); });
    };
    EXPECT_GE(poolSize([](const Item& item) { return SkillsList::IsGathering(item.skill); }), 9);
    EXPECT_GE(poolSize([](const Item& item) { return SkillsList::IsArtisan(item.skill) && item.itemSection == 1; }),
              10);
    EXPECT_GE(poolSize([](const Item& item) { return item.skill == Skills::Slayer; }), 4);
    EXPECT_GE(poolSize([](const Item& item) { return item.skill == Skills::Slayer && item.itemTier >= 1; }), 1);
    EXPECT_GE(items.enchantList.size(), 2u);

    // Ranks, and the hit points that come with them, are counted in medals: the items, and the only ones, that have a
    // rarity and " Medal" in their name, each worn by one pet.
    std::set<const Item*> medals;
    std::set<PetRarity> rarities;
    ASSERT_GE(content.pets.petsList.size(), 20u);
    for (const Pet* pet : content.pets.petsList) {
        SCOPED_TRACE(pet->petName);
        // insert reports false in second when the medal is already in the set, which means two
        // pets share it.
        EXPECT_TRUE(medals.insert(pet->medal).second) << "another pet has this medal";
        rarities.insert(pet->rarity);
        EXPECT_TRUE(pet->GetMainSkin().isMainSkin);
        EXPECT_EQ(std::ranges::count_if(pet->skins, [](const Pet::PetSkin& skin) { return !skin.isMainSkin; }), 2);
    }
    EXPECT_EQ(rarities.size(), 5u);
    for (const Item* item : items.itemList) {
        const bool namedMedal = item->name.find(" Medal") != std::string::npos;
        // Together these two lines require three things to agree for every item, upgraded ones
        // included: the name holds " Medal", a pet wears it, and it has a rarity. An item with one
        // of these and not the others fails.
        EXPECT_EQ(namedMedal, medals.contains(item)) << item->name;
        EXPECT_EQ(namedMedal, item->petMedalRarity != PetRarity::None) << item->name;
    }
}

// Effects must last between 0.05 and 3 seconds and music at least a minute, while jingles only
// have to exist.
TEST(ContentSound, EffectsAreShortAndTracksLong) {
    for (const char* name : {"collectItem",     "menuToggle",   "menuClose",       "buttonToggle",  "slideTransition",
                             "equip",           "eat",          "startTimer",      "openSkillMenu", "closeSkillMenu",
                             "sellItem",        "purchaseItem", "platinumCollect", "upgradeTool",   "prestiging",
                             "claimPetMission", "enchantGear",  "enhanceEnchant",  "learnRecipe",   "createItem",
                             "rewardAd",        "donate",       "drink",           "openChest",     "spinning",
                             "spinReward",      "punch1",       "punch2",          "punch3"}) {
        const float seconds = AudioClip::Find(std::string("Sounds/") + name).Length();
        EXPECT_TRUE(seconds > 0.05 && seconds < 3) << name << " lasts " << seconds;
    }
    for (const char* name : {"notification", "battleWin", "battleLose", "unlockNewItem"}) {
        EXPECT_TRUE(AudioClip::Find(std::string("Jingles/") + name)) << name;
    }
    for (const char* name : {"background1", "background2", "halloween", "battle"}) {
        EXPECT_GE(AudioClip::Find(std::string("Music/") + name).Length(), 60) << name;
    }
}

}  // namespace
}  // namespace tarnwick
