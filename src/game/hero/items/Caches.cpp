#include "game/hero/items/Caches.h"

#include <algorithm>

#include "base/Numbers.h"
#include "base/Random.h"
#include "game/core/content/ItemDatabase.h"

namespace tarnwick::Caches {
namespace {

using Pool = std::vector<const Item*>;

// Both ends included.
struct Span {
    int Draw() const { return Random::Range(least, most + 1); }

    int least;
    int most;
};

constexpr Span kHandful{5, 9};
constexpr Span kFewPieces{1, 4};
constexpr Span kBatchAmount{1, 10};
constexpr Span kBatchMaterialKinds{5, 10};
// Past this many caches in one batch, the haul of that many is scaled up to the whole batch. The totals come out as
// large on average, and a hoard of millions opens at once instead of holding the game up for minutes.
constexpr int kLargestDraw = 100'000;

bool IsFoundIn(const Item& cache, const Item& item) {
    const ItemDatabase& items = *ItemDatabase::instance;
    if (item.permanent) return false;
    if (&cache == items.resourceCache) return SkillsList::IsGathering(item.skill);
    if (&cache == items.materialCache) return SkillsList::IsArtisan(item.skill) && item.itemSection == 1;
    return &cache == items.armorCache && item.skill == SkillsList::Skills::Slayer;
}

Pool PoolOf(const Item& cache) {
    Pool pool = ItemDatabase::instance->itemList;
    std::erase_if(pool, [&](const Item* item) { return !IsFoundIn(cache, *item); });
    return pool;
}

// Distinct items. The bound is drawn anew before each pick, which makes the larger hauls rare.
void PickSeveral(Pool& pool, Span kinds, Span amount, StringDoubleDictionary& haul) {
    const int size = static_cast<int>(pool.size());
    for (int pick = 0; pick < size && pick < kinds.Draw(); ++pick) {
        std::swap(pool[pick], pool[Random::Range(pick, size)]);
        haul[pool[pick]->itemId] += amount.Draw();
    }
}

// The lower the tier, the more often it comes and the more of it.
StringDoubleDictionary DrawArmor(const Pool& pool, int count) {
    const int topTier = std::ranges::max(pool, {}, &Item::itemTier)->itemTier;
    Pool weighted;
    for (const Item* item : pool) {
        if (item->upgradeLevel == 0 && item->itemTier > 0)
            weighted.insert(weighted.end(), topTier / item->itemTier, item);
    }
    StringDoubleDictionary haul;
    for (int opened = 0; opened < count && !weighted.empty(); ++opened) {
        const Item& item = *Random::Pick(weighted);
        haul[item.itemId] += topTier / item.itemTier * kBatchAmount.Draw();
    }
    return haul;
}

}  // namespace

StringDoubleDictionary DrawOne(const Item& cache) {
    Pool pool = PoolOf(cache);
    const Span span = &cache == ItemDatabase::instance->armorCache ? kFewPieces : kHandful;
    StringDoubleDictionary haul;
    PickSeveral(pool, span, span, haul);
    return haul;
}

StringDoubleDictionary DrawAll(const Item& cache, int count) {
    Pool pool = PoolOf(cache);
    if (pool.empty()) return {};
    const int drawn = std::min(count, kLargestDraw);
    StringDoubleDictionary haul;
    if (&cache == ItemDatabase::instance->armorCache) {
        haul = DrawArmor(pool, drawn);
    } else {
        const bool materials = &cache == ItemDatabase::instance->materialCache;
        for (int opened = 0; opened < drawn; ++opened) {
            PickSeveral(pool, materials ? kBatchMaterialKinds : Span{1, 1}, materials ? kHandful : kBatchAmount, haul);
        }
    }
    if (drawn == count) return haul;
    StringDoubleDictionary scaled;
    for (const auto& [id, amount] : haul) scaled[id] = RoundToEven(amount * count / drawn);
    return scaled;
}

}  // namespace tarnwick::Caches
