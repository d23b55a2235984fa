/*
 * Reports what was gained while the game was paused and lets the player double it once. Initialize
 * compares a snapshot of item counts with the present ones and keeps the differences in items,
 * from which the tiles, the gold total and DoubleLoot all work. The gains are already in the
 * inventory when the report opens, so closing it grants nothing.
 */
#include "game/progression/rewards/AwayMenu.h"

#include <algorithm>
#include <cmath>

#include "game/core/AppSettings.h"
#include "game/core/content/ItemDatabase.h"
#include "game/core/player/PlayerManager.h"
#include "game/core/startup/GameManager.h"
#include "game/hero/items/ItemObject.h"
#include "game/progression/rewards/AdManager.h"
#include "game/ui/feedback/Formatter.h"
#include "game/ui/sound/SoundManager.h"

namespace tarnwick {
namespace {

// A shorter pause gets no report.
constexpr double kAwayTime = 60;

}  // namespace

REGISTER_COMPONENT(AwayMenu);

void AwayMenu::Awake() {
    Widget<Button>("okayButton").OnClick(this, &AwayMenu::CloseInterface);
    viewAdButton.OnClick(this, [] { AdManager::instance->ShowDoubleAwayRewardsRewardedVideo(); });
}

void AwayMenu::Initialize(const StringDoubleDictionary& oldItems) {
    // A report still open is left as it is, so its gains are not replaced before the player has
    // seen them.
    if (object.IsActive() || Time::DeviceUtcNow() - GameManager::instance->pauseTime < kAwayTime) return;

    items.clear();
    for (const auto& [id, oldCount] : oldItems) {
        const Item* item = ItemDatabase::instance->GetItemById(id);
        // Going from 10.4 to 12.1 is a gain of 1.7, which floors to 1. A rise of less than 1 is
        // not listed, nor is an id without an item.
        const double gain = item ? std::floor(PlayerManager::instance->GetItemCount(*item) - oldCount) : 0;
        if (gain > 0) items.push_back({item, gain});
    }
    if (items.empty()) return;

    std::ranges::stable_sort(
        items, {}, [](const Gain& gain) { return std::pair(gain.item->skill, gain.item->GetRequiredLevel()); });
    // With nothing to double, the offer counts as used from the start, which disables its button.
    doubled = std::ranges::none_of(items, [](const Gain& gain) { return gain.item->canBeBoosted; });
    // Must come before RefreshItemObjects, which reads the button's state to decide on the note.
    viewAdButton.SetActive(AppSettings::videoOffersEnabled);
    RefreshItemObjects();
    object.SetActive(true);
}

void AwayMenu::RefreshItemObjects() {
    tileArea.DestroyChildren();
    double gold = 0;
    for (const auto& [item, amount] : items) {
        ItemObject& tile = Instantiate<ItemObject>("ItemTile", tileArea);
        tile.SetLoot(*item, amount);
        tile.showSellButtons = tile.showUseButton = false;
        gold += PlayerManager::instance->GetSaleValue(*item, amount);
    }
    goldText.SetText(Formatter::FormatNumber(gold));
    // Only beside the doubling offer, of which the note speaks.
    unboostedNote.SetActive(viewAdButton.IsActive() &&
                            std::ranges::any_of(items, [](const Gain& gain) { return !gain.item->canBeBoosted; }));
}

void AwayMenu::DoubleLoot() {
    if (std::exchange(doubled, true)) return;
    for (auto& [item, amount] : items) {
        if (!item->canBeBoosted) continue;
        // A gain of 30 is already held, so adding 30 more matches the 60 that the row then shows.
        PlayerManager::instance->AddItem(*item, amount);
        amount *= 2;
    }
    RefreshItemObjects();
}

void AwayMenu::UpdateView() { AdManager::instance->PresentDoubling(viewAdButton, doubled); }

void AwayMenu::CloseInterface() {
    SoundManager::instance->PlayButtonSound();
    tileArea.DestroyChildren();
    object.SetActive(false);
}

}  // namespace tarnwick
