/*
 * Checks how an enemy group's kind and tier decide its stats and its drop table. Groups are built
 * by hand with a single difficulty, so the tests pass index 0 throughout. The stats test compares
 * whole results, while the drop test searches a table for one item and compares its chance and
 * amounts.
 */
#include "game/activities/enemies/EnemyRules.h"

#include <gmock/gmock.h>

#include "game/core/content/GameContent.h"

namespace tarnwick {
namespace {

using Type = EnemyGroup::EnemyGroupType;

EnemyGroup Group(Type type, int tier, size_t enemies = 1) {
    // The enemy templates keep their defaults; the stat cases vary the kind, the tier and the
    // number of enemies.
    return {.enemyGroupType = type, .enemies = std::vector<EnemyTemplate>(enemies), .difficulties = {{tier}}};
}

TEST(EnemyRules, StatsFollowTheTier) {
    // Hit points step up between the first two rows: 1000 a tier at tier 5, but 2000 a tier at
    // tier 6. In the last row three enemies share 200,000 hit points, while attack and experience
    // are not divided. Accuracy comes to nine tenths of attack.
    const struct {
        EnemyGroup group;
        double hp;
        int attack;
        int accuracy;
        double xp;
    } cases[] = {{Group(Type::SLAYER_MONSTER, 5), 5000, 50, 45, 500},
                 {Group(Type::SLAYER_MONSTER, 6), 12'000, 60, 54, 600},
                 {Group(Type::SLAYER_BOSS, 6), 1'200'000, 300, 270, 60'000},
                 {Group(Type::SLAYER_BOSS, 2, 3), 200'000.0 / 3, 100, 90, 20'000}};
    for (const auto& each : cases) {
        EXPECT_EQ(EnemyRules::MaxHp(each.group, 0), each.hp);
        EXPECT_EQ(EnemyRules::Attack(each.group, 0), each.attack);
        EXPECT_EQ(EnemyRules::Accuracy(each.attack), each.accuracy);
        EXPECT_EQ(EnemyRules::Xp(each.group, 0), each.xp);
    }
}

TEST(EnemyRules, DropRowsFollowTheTierAndTheKindOfFight) {
    const GameContent content;
    // The chance, the least and the most; empty without a row.
    const auto row = [&](Type type, int tier, auto matches) {
        // The first matching row wins. Both returns must have the same type, so the three fields
        // of a drop have to be floats.
        for (const PooledItem& drop : EnemyRules::DropTable(Group(type, tier), 0)) {
            if (matches(*drop.item)) return std::vector{drop.chance, drop.minAmount, drop.maxAmount};
        }
        return std::vector<float>();
    };
    const auto named = [](std::string name) { return [=](const Item& item) { return item.name == name; }; };
    const auto armor = [](int tier) {
        return [=](const Item& item) { return Item::IsArmorSlot(item.slotType) && item.itemTier == tier; };
    };
    using testing::ElementsAre;
    using testing::IsEmpty;
    const auto top = static_cast<float>(EnemyRules::HighestItemTier());

    EXPECT_THAT(row(Type::SLAYER_MONSTER, 1, named("Gold")), ElementsAre(100, 0, 100));
    EXPECT_THAT(row(Type::SLAYER_MONSTER, 3, named("Slayer Ticket")), ElementsAre(10, 1, 12));
    EXPECT_THAT(row(Type::SLAYER_MONSTER, 1, named("Normal Log")), ElementsAre(50, 1, top));
    EXPECT_THAT(row(Type::SLAYER_MONSTER, 2, named("Normal Log")), IsEmpty());
    EXPECT_THAT(row(Type::SLAYER_MONSTER, 1, named("Staff")), IsEmpty());
    EXPECT_THAT(row(Type::SLAYER_MONSTER, 1, armor(1)), IsEmpty());
    EXPECT_THAT(row(Type::SLAYER_BOSS, 2, named("Gold")), ElementsAre(100, 1000, 2000));
    EXPECT_THAT(row(Type::SLAYER_BOSS, 2, named("Slayer Ticket")), IsEmpty());
    EXPECT_THAT(row(Type::SLAYER_BOSS, 1, named("Magic Crystal")), ElementsAre(25, 1, top * 10));
    // The division is floored before the multiplication. With 12 as the highest tier, tier 3 armor
    // has a chance of 10 and a most of 40, while armor one tier above the boss has a chance of 1
    // and a most of 30.
    EXPECT_THAT(row(Type::SLAYER_BOSS, 3, armor(3)), ElementsAre(top - 2, 1, std::floor(top / 3) * 10));
    EXPECT_THAT(row(Type::SLAYER_BOSS, 3, armor(4)), ElementsAre(1, 1, std::floor(top / 4) * 10));
    EXPECT_THAT(row(Type::GUILD_BOSS, 1, named("Gold")), IsEmpty());
}

}  // namespace
}  // namespace tarnwick
