/*
 * Shows a list of loot and handles the two offers on it, doubling and the boss rush. The public
 * Show methods first decide which buttons are up, then Show stores the list and builds the tiles.
 * Doubling changes the stored list and rebuilds them, while a rush goes through CombatManager,
 * which comes back with a new report for this same menu.
 */
#include "game/activities/combat/LootMenu.h"

#include <algorithm>
#include <tuple>

#include "base/Numbers.h"
#include "game/activities/combat/CombatManager.h"
#include "game/activities/combat/StageObject.h"
#include "game/core/AppSettings.h"
#include "game/core/content/ItemDatabase.h"
#include "game/core/player/PlayerManager.h"
#include "game/hero/items/ItemObject.h"
#include "game/progression/rewards/AdManager.h"
#include "game/ui/feedback/Formatter.h"
#include "game/ui/sound/SoundManager.h"

namespace tarnwick {
namespace {

// False sorts before true, so each comparison pulls its item forward: gold, platinum, slayer
// tickets, then pet medals. The rest follow by skill, required level, section and index.
auto SortKey(const LootList::Entry& entry) {
    const ItemDatabase& database = *ItemDatabase::instance;
    const Item* item = entry.first;
    return std::tuple(item != database.gold, item != database.platinum, item != database.slayerTickets,
                      item->petMedalRarity == PetRarity::None, item->skill, item->GetRequiredLevel(), item->itemSection,
                      item->itemSortIndex);
}

double RushPrice() { return CombatManager::instance->stageObject->Difficulty().GetTickets(); }

double TokensHeld() { return PlayerManager::instance->GetItemCount(*ItemDatabase::instance->bossRushToken); }

}  // namespace

REGISTER_COMPONENT(LootMenu);

void LootMenu::Awake() {
    claimLootButton.OnClick(this, &LootMenu::CloseMenu);
    viewAdButton.OnClick(this, [] { AdManager::instance->ShowDoubleLootRewardedVideo(); });
    bossRushButton.OnClick(this, &LootMenu::HandleBossRushButton);
}

void LootMenu::ShowCombatLootMenu(const LootList& loot, std::string_view message, bool boss) {
    // Also true for an empty list, so DoubleLoot does nothing when no entry can be boosted.
    doubled = std::ranges::none_of(loot, &Item::canBeBoosted, &LootList::Entry::first);
    viewAdButton.SetActive(AppSettings::videoOffersEnabled);
    bossRushButton.SetActive(boss);
    Show("After Action Report", loot, message);
}

void LootMenu::ShowCacheLootMenu(const LootList& loot, std::string_view message) {
    // The buttons are set before Show because RefreshItemObjects reads the ad button's state to
    // decide on the note about unboosted items.
    viewAdButton.SetActive(false);
    bossRushButton.SetActive(false);
    Show("Cache Contents", loot, message);
}

void LootMenu::Show(std::string_view title, const LootList& loot, std::string_view message) {
    titleText.SetText(title);
    statText.SetText(message);
    items = loot;
    RefreshItemObjects();
    object.SetActive(true);
}

void LootMenu::CloseMenu() {
    object.SetActive(false);
    SoundManager::instance->PlayMenuCloseSound();
}

void LootMenu::RefreshItemObjects() {
    std::vector<LootList::Entry> sorted(items.begin(), items.end());
    // The sort is stable, so items with equal keys stay in the order in which they were won.
    std::ranges::stable_sort(sorted, {}, SortKey);
    noLootText.SetActive(sorted.empty());
    tileArea.DestroyChildren();
    for (const auto& [item, amount] : sorted) {
        ItemObject& tile = Instantiate<ItemObject>("ItemTile", tileArea);
        tile.showSellButtons = tile.showUseButton = false;
        tile.SetLoot(*item, amount);
    }
    // The note speaks of the ad, so it shows only beside the doubling offer; the star itself is on every list.
    unboostedNote.SetActive(viewAdButton.IsActive() &&
                            std::ranges::any_of(sorted, [](const auto& entry) { return !entry.first->canBeBoosted; }));
}

void LootMenu::UpdateView() {
    AdManager::instance->PresentDoubling(viewAdButton, doubled);
    // The rush price is read from the fight's stage, which a list of caches need not have, so
    // nothing below runs while the button is hidden.
    if (!bossRushButton.IsActive()) return;
    bossRushButton.SetInteractable(CanRushBoss());
    tokenCountText.SetText("x" + NumberText(TokensHeld()));
}

void LootMenu::DoubleLoot() {
    // The offer is marked as used before anything is granted, so a second call adds nothing.
    if (std::exchange(doubled, true)) return;
    // Walks a copy, since the loop writes to items.
    for (const auto& [item, amount] : LootList(items)) {
        if (!item->canBeBoosted) continue;
        // The first amount is in the inventory already, so only the same again is added: 30 gold
        // adds 30 more and the tile reads 60. Going to AddItem directly also keeps gold from
        // getting the pearl boost a second time, as the listed amount includes it.
        PlayerManager::instance->AddItem(*item, amount);
        items[item] = amount * 2;
    }
    RefreshItemObjects();
}

// A fight that was lost or left has no loot, and so cannot be rushed.
bool LootMenu::CanRushBoss() const {
    const double tickets = PlayerManager::instance->GetItemCount(*ItemDatabase::instance->slayerTickets);
    return TokensHeld() >= 1 && items.Count() > 0 && tickets > RushPrice();
}

void LootMenu::HandleBossRushButton() {
    // Checked again at the press, because the button's state dates from the last view update.
    if (!CanRushBoss()) return;
    PlayerManager& hero = *PlayerManager::instance;
    // Replaces the list on show with the rushed boss's rewards and sets the doubling offer anew.
    // The token and the tickets are taken afterwards, so the check above is what ensures that the
    // hero can pay.
    CombatManager::instance->RushBoss();
    hero.RemoveItem(*ItemDatabase::instance->bossRushToken, 1);
    hero.RemoveItem(*ItemDatabase::instance->slayerTickets, RushPrice());
    SoundManager::instance->PlayButtonSound();
}

}  // namespace tarnwick
