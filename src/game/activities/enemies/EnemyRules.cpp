/*
 * Turns a difficulty's tier into an enemy's strength, its ticket price and its loot. The strength
 * functions scale a fixed row for the group's type by the tier. DropTable copies the hand-made
 * rows, finds the highest item tier once and then asks DropRules about each item in the database.
 * The difficulty index is not range-checked, so callers must pass one that the group has.
 */
#include "game/activities/enemies/EnemyRules.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "base/Numbers.h"
#include "game/core/content/ItemDatabase.h"
#include "game/core/player/PlayerManager.h"

namespace tarnwick {
namespace {

using Type = EnemyGroup::EnemyGroupType;

struct PerTier {
    double hp = 0;
    int attack = 0;
    double xp = 0;
};

// Indexed by the group's type. The guild boss takes its strength from the guild instead.
constexpr PerTier kPerTier[] = {{1000, 10, 100}, {100'000, 50, 10'000}, {}};
// MaxHp divides whole numbers by this, so tiers 1 to 5 count once and tiers 6 to 10 twice: at 1000
// hit points a tier, tier 5 gives 5000 and tier 6 gives 12,000.
constexpr int kTiersPerDifficulty = 5;
constexpr double kNoWeaknessHpShare = 0.25;
constexpr float kAccuracyShare = 0.9f;
constexpr double kTicketsAtTierZero = 3;

const PerTier& Rates(const EnemyGroup& group) { return kPerTier[static_cast<int>(group.enemyGroupType)]; }

bool IsArmor(const Item& item) {
    return item.skill == SkillsList::Skills::Slayer && item.consumptionType == Item::ConsumptionType::Equip &&
           item.slotType != Item::SlotType::Cape && item.upgradeLevel == 0;
}

struct DropRules {
    std::optional<PooledItem> RowFor(const Item& item) const {
        const ItemDatabase& items = *ItemDatabase::instance;
        const auto level = static_cast<float>(tier);
        if (item.itemType == Item::ItemType::CapeShardRecipe)
            return PooledItem{&item, boss ? level : level * 0.01f, 1, 1};
        if (&item == items.gold) {
            const float perTier = boss ? 1000 : 100;
            return PooledItem{&item, 100, perTier * (level - 1), perTier * level};
        }
        if (&item == items.platinum) return PooledItem{&item, boss ? 10.f : 1.f, 1, 10};
        if (&item == items.slayerTickets && !boss) {
            // From tier 1 on the upper end is 3, 6, 12 and so on, half of what GetTickets asks at
            // the same tier before the discount.
            return PooledItem{&item, 10, 1, static_cast<float>(std::ldexp(kTicketsAtTierZero, tier - 1))};
        }
        const std::optional<int> chance = TieredChance(item);
        if (!chance) return std::nullopt;
        // The division drops its remainder before the boss factor: with a highest tier of 10, a
        // tier 3 item gives up to 3, or 30 from a boss.
        const int most = highestTier / item.itemTier * (boss ? 10 : 1);
        return PooledItem{&item, static_cast<float>(*chance), 1, static_cast<float>(most)};
    }

    std::optional<int> TieredChance(const Item& item) const {
        // This must precede the tier test, which would turn away armor from the tier above.
        if (boss && IsArmor(item) && item.itemTier == tier + 1) return 1;
        if (item.itemTier != tier) return std::nullopt;
        if (SkillsList::IsGathering(item.skill)) return 50;
        if (SkillsList::IsArtisan(item.skill) && item.consumptionType != Item::ConsumptionType::Equip) return 25;
        // Falls as the tier rises: with a highest tier of 10 it is 8 at tier 3 and 1 at tier 10.
        if (boss && IsArmor(item)) return highestTier + 1 - tier;
        return std::nullopt;
    }

    bool boss = false;
    int tier = 1;
    int highestTier = 1;
};

}  // namespace

double EnemyGroup::DifficultyLevel::GetTickets() const {
    const double price = std::ldexp(kTicketsAtTierZero, tier);
    // Only whole tickets come off: of a price of 48, a bonus of 4.8 takes 4 and leaves 44.
    return price - std::trunc(PlayerManager::instance->GetTalentBonus(Talent::BossDiscount, price));
}

double EnemyRules::MaxHp(const EnemyGroup& group, int difficulty) {
    const int tier = group.difficulties[difficulty].tier;
    const double hp = Rates(group).hp * tier * ((tier - 1) / kTiersPerDifficulty + 1);
    if (group.enemyGroupType != Type::SLAYER_BOSS) return hp;
    // The bosses of a group share one pool, so the group needs at least one enemy: 90,000 among
    // three is 30,000 each, or 7,500 with noWeakness.
    return hp / static_cast<double>(group.enemies.size()) * (group.noWeakness ? kNoWeaknessHpShare : 1);
}

int EnemyRules::Attack(const EnemyGroup& group, int difficulty) {
    return SaturatingMultiply(Rates(group).attack, group.difficulties[difficulty].tier);
}

int EnemyRules::Accuracy(int attack) { return RoundToInt(static_cast<float>(attack) * kAccuracyShare); }

double EnemyRules::Xp(const EnemyGroup& group, int difficulty) {
    return Rates(group).xp * group.difficulties[difficulty].tier;
}

std::vector<PooledItem> EnemyRules::DropTable(const EnemyGroup& group, int difficulty) {
    const EnemyGroup::DifficultyLevel& level = group.difficulties[difficulty];
    std::vector<PooledItem> drops = level.drops;
    if (group.enemyGroupType == Type::GUILD_BOSS) return drops;

    const DropRules rules{group.enemyGroupType == Type::SLAYER_BOSS, level.tier, HighestItemTier()};
    for (const Item* item : ItemDatabase::instance->itemList) {
        if (const std::optional<PooledItem> row = rules.RowFor(*item)) drops.push_back(*row);
    }
    return drops;
}

int EnemyRules::HighestItemTier() {
    int highest = 1;
    for (const Item* item : ItemDatabase::instance->itemList) highest = std::max(highest, item->itemTier);
    return highest;
}

}  // namespace tarnwick
