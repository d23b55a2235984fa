/*
 * Opens caches, one at a time or the whole stock. Both ways check that a cache is held, let Caches
 * draw the haul and pass it to TradeForHaul, which books the items and takes the caches away; only
 * then is the result shown, as floating texts for one cache or in the loot window for many.
 */
#include "base/Numbers.h"
#include "game/activities/combat/LootMenu.h"
#include "game/core/content/ItemDatabase.h"
#include "game/core/player/PlayerManager.h"
#include "game/hero/items/Caches.h"
#include "game/hero/items/CardMenu.h"
#include "game/ui/feedback/Formatter.h"
#include "game/ui/feedback/LootFloatingText.h"
#include "game/ui/sound/SoundManager.h"

namespace tarnwick {
namespace {

constexpr float kLootLineHeight = 20;

void TradeForHaul(const Item& cache, double count, const StringDoubleDictionary& haul) {
    PlayerManager& manager = *PlayerManager::instance;
    // The ids come from items that Caches picked out of the database, so the lookup is used
    // without a null check.
    for (const auto& [id, amount] : haul) manager.AddItem(*ItemDatabase::instance->GetItemById(id), amount);
    manager.RemoveItem(cache, count);
    SoundManager::instance->PlayOpenChestSound();
}

}  // namespace

void Item::OpenItem() const {
    if (PlayerManager::instance->GetItemCount(*this) < 1) return;
    const StringDoubleDictionary haul = Caches::DrawOne(*this);
    TradeForHaul(*this, 1, haul);

    Vec2 offset;
    for (const auto& [id, amount] : haul) {
        LootFloatingText::Spawn(CardMenu::instance->cardUseButton, Formatter::FormatNumber(amount),
                                *ItemDatabase::instance->GetItemById(id), offset);
        // Each line starts 20 below the last, so the texts do not cover one another.
        offset.y -= kLootLineHeight;
    }
}

void Item::OpenAllItems() const {
    // The count is a double and may exceed an int. The limited value is used for both the draw and
    // the removal, so only caches that were drawn for are taken.
    const int count = SaturateToInt(PlayerManager::instance->GetItemCount(*this));
    if (count < 1) return;
    const StringDoubleDictionary haul = Caches::DrawAll(*this, count);
    TradeForHaul(*this, count, haul);

    LootList loot;
    double total = 0;
    for (const auto& [id, amount] : haul) {
        loot[ItemDatabase::instance->GetItemById(id)] = amount;
        total += amount;
    }
    LootMenu::instance->ShowCacheLootMenu(loot, "Items Gained: " + Formatter::FormatNumber(total));
    CardMenu::instance->CloseCard();
}

}  // namespace tarnwick
