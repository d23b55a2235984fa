/*
 * Draws one item as a tile and, on a tap, opens its card, or a shop page for gold and platinum.
 * The SetItem overloads go through Present, which stores the item and resets the look; a live tile
 * is then kept current by UpdateView, while one with a given text stays as it was set. UpdateView
 * redraws when the count, the worn piece or the marks change, and otherwise once the time from
 * NextRefresh has come. Until SetItem is called, the tile ignores taps and updates.
 */
#include "game/hero/items/ItemObject.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "base/Numbers.h"
#include "game/core/content/Formulas.h"
#include "game/core/content/ItemDatabase.h"
#include "game/core/player/PlayerManager.h"
#include "game/core/save/SaveManager.h"
#include "game/core/startup/GameManager.h"
#include "game/hero/items/CardMenu.h"
#include "game/progression/store/StoreMenu.h"
#include "game/ui/feedback/Formatter.h"
#include "game/ui/feedback/ItemIcon.h"

namespace tarnwick {
namespace {

constexpr float kSkillColorShare = 0.3f;
constexpr float kMissingIconOpacity = 0.45f;

// Once a second, each item at a moment of its own, so that a full list does not refresh in a single frame.
double NextRefresh(const Item& item) {
    constexpr size_t kMoments = 64;
    const double moment = static_cast<double>(std::hash<std::string>()(item.itemId) % kMoments) / kMoments;
    // Gives the first time after now that lies at this item's moment within a second. With a
    // moment of 0.5, a call at 10.2 gives floor(9.7) + 1 + 0.5 = 10.5, and one at 10.7 gives 11.5.
    return std::floor(Time::RealNow() - moment) + 1 + moment;
}

// How much better than the worn piece this one is.
int Advantage(const Item& piece) {
    // Weapons compare by attack, other gear by defence. An empty slot counts as 0, so a piece with
    // 12 scores 12 there and 3 against a worn 9.
    const auto statistic = Item::IsWeaponSlot(piece.slotType) ? &Item::GetAttackStat : &Item::GetDefenceStat;
    const Item* worn = PlayerManager::instance->GetItemInSlot(piece.slotType);
    return (piece.*statistic)() - (worn ? (worn->*statistic)() : 0);
}

std::string RechargeText(const Item& item) {
    // Items other than guild energy get no text, nor does guild energy at its cap.
    if (&item != ItemDatabase::instance->guildEnergy || item.IsUniqueCapped()) return "";
    const auto& recharges = SaveManager::instance->inventoryResult.VirtualCurrencyRechargeTimes;
    const auto energy = recharges.find(backend::kGuildEnergyCurrency);
    if (energy == recharges.end()) return "";
    const double seconds = energy->second.RechargeTime - GameManager::instance->GetUtcNow();
    // A recharge time already past would give negative minutes, so the number stops at 0.
    return fmt::format(" ({}m)", std::max(0, SaturateToInt(seconds / DateTime::kSecondsPerMinute)));
}

}  // namespace

REGISTER_COMPONENT(ItemObject);

void ItemObject::Awake() { button.OnClick(this, &ItemObject::Inspect); }

void ItemObject::SetItem(const Item& value) {
    Present(value, true);
    // Draws at once; a reused tile could otherwise show the details of its former item until the
    // next refresh.
    UpdateDetails();
}

void ItemObject::SetItem(const Item& value, const std::string& countText) {
    Present(value, false);
    amount.SetText(countText);
    amount.SetActive(!countText.empty());
}

void ItemObject::SetItem(const Item& value, double count) { SetItem(value, Formatter::FormatNumber(count)); }

void ItemObject::SetLoot(const Item& value, double amount) {
    SetItem(value, Formatter::FormatNumber(amount) + (value.canBeBoosted ? "" : "*"));
}

void ItemObject::Present(const Item& value, bool live) {
    // Keeps the address, not a copy. IsWorn and ItemMenu compare items by pointer, and the item
    // has to outlive its use by the tile.
    item = &value;
    realtimeUpdate = live;
    object.SetId(value.name);
    object.SetBackground(Lerp(NamedColor("well"), SkillsList::GetColor(value.skill), kSkillColorShare));
    ShowItemIcon(image, value);
    image.SetOpacity(1);
    // A tile with a given text does not reach UpdateDetails, so the marks of an earlier item have
    // to go here.
    for (Object* badge : {&junkBadge, &favoriteBadge, &upgradeArrow}) badge->SetActive(false);
}

void ItemObject::Inspect() {
    if (!item || !canInspect) return;
    // In combat, or without sell buttons, the two currencies open a card like other items.
    if (showSellButtons && !PlayerManager::instance->inCombat) {
        if (item == ItemDatabase::instance->gold) return StoreMenu::instance->OpenShopGoldFrame();
        if (item == ItemDatabase::instance->platinum) return StoreMenu::instance->OpenShopPlatinumFrame();
    }
    CardMenu::instance->ShowItemCard(*item, showSellButtons, showUseButton);
}

// What a tap can change shows at once; the rest, such as the materials for an upgrade, is read once a second.
void ItemObject::UpdateView() {
    // Present sets item before realtimeUpdate, so past this line item is not null.
    if (!realtimeUpdate) return;
    const PlayerManager& manager = *PlayerManager::instance;
    // The marks are compared by the length of their lists. A change that leaves both lengths alone
    // waits for the timed refresh.
    const bool changed = holdings.To(manager.GetItemCount(*item), manager.GetItemInSlot(item->slotType),
                                     manager.player.junkItems.size(), manager.player.favoriteItems.size());
    if (!changed && Time::RealNow() < detailsDue) return;
    detailsDue = NextRefresh(*item);
    UpdateDetails();
}

void ItemObject::UpdateDetails() {
    const PlayerManager& manager = *PlayerManager::instance;
    const double count = manager.GetItemCount(*item);
    ShowItemIcon(image, *item);
    image.SetOpacity(count > 0 || IsWorn() ? 1 : kMissingIconOpacity);
    amount.SetText(CountText(count));
    junkBadge.SetActive(item->sellable && manager.GetItemJunk(*item));
    favoriteBadge.SetActive(item->sellable && manager.GetItemFavorite(*item));
    wornBadge.SetActive(IsWorn());
    // Asks about a single upgrade paid from the inventory, without counting worn gear.
    upgradeArrow.SetActive(item->CanUpgradeItem(1, false));
}

// A worn piece has left the inventory, so its count is 0; its badge and full colour say that it is not gone.
bool ItemObject::IsWorn() const {
    return item->slotType != Item::SlotType::None && PlayerManager::instance->GetItemInSlot(item->slotType) == item;
}

std::string ItemObject::CountText(double count) const {
    std::string text = Formatter::FormatNumber(count);
    // Gear that is held leaves here with a colored count. The cap and the recharge time are for
    // the rest, as in 3/10 for 3 held with a unique amount of 10.
    if (item->slotType != Item::SlotType::None && count > 0) return Formulas::GetColoredTextRYG(text, Advantage(*item));
    if (showUniqueCount) text += "/" + NumberText(item->GetUniqueAmount());
    return text + RechargeText(*item);
}

}  // namespace tarnwick
