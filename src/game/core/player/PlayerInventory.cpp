/*
 * Counts, gains, spends and sells items, and keeps the marks, outfits and hats that go with them.
 * RemoveItem, Pay and SellItem all go through AddItem, which applies the caps, books gold and sets
 * off the medal and special item handling; AddItemRaw changes the count without any of that.
 * Counts are doubles by item id and leave out worn gear, so a caller must choose between
 * GetItemCount and GetItemCountIncludeGear. The Validate methods bring a stored record back in
 * line with the item database and the outfits.
 */
#include <algorithm>
#include <cmath>

#include "base/Numbers.h"
#include "game/core/content/ItemDatabase.h"
#include "game/core/player/IdLists.h"
#include "game/core/player/PlayerFields.h"
#include "game/core/player/PlayerManager.h"
#include "game/progression/prestige/PrestigeManager.h"

namespace tarnwick {
namespace {

constexpr std::string_view kNameChangeId = "346";
constexpr std::string_view kHatItemId = "372";
constexpr int kHatOfItem = 1;

// Links an item and an outfit in both directions: holding the item unlocks the outfit in
// HandleSpecialItemAcquire, and ValidateOutfits uses the unlocked outfit to give the item back.
struct OutfitItem {
    const char* itemId;
    int outfit;
    // Owning the outfit gives a lost item back.
    bool restored = true;
};

// The last entry unlocks its outfit like the others, but its item is not given back.
constexpr OutfitItem kOutfitItems[] = {{"373", 0}, {"374", 1}, {"375", 2},       {"376", 3},
                                       {"377", 4}, {"378", 5}, {"345", 6, false}};

// An item bears one mark at most, so setting one takes the other off.
void ToggleMark(std::vector<std::string>& marked, std::vector<std::string>& opposite, const std::string& id) {
    std::erase(opposite, id);
    // Marking a junk item as favorite takes it out of junk and adds it to favorites; doing it
    // again leaves it with no mark.
    if (!RemoveFirst(marked, id)) marked.push_back(id);
}

}  // namespace

double PlayerManager::GetItemCount(const Item& item) const { return player.inventory.Get(item.itemId); }

double PlayerManager::GetItemCountIncludeGear(const Item& item) const {
    const auto wearsItem = [&](const SlotFields& slot) { return player.*slot.item == item.itemId; };
    // Two in the inventory and one worn give 3.
    return GetItemCount(item) + static_cast<double>(std::ranges::count_if(kSlotFields, wearsItem));
}

// Returns the change after the caps, which can be less than was asked for, and negative when a cap
// has shrunk below the held count.
double PlayerManager::AddItem(const Item& item, double amount) {
    // Only gains are booked; removing an item does not give back any of its lifetime allowance.
    if (amount > 0) amount = AddPersistentItemsGained(item, amount);

    // A cap can shrink, and then the next change of any size brings the count down to it.
    const double held = GetItemCount(item);
    const double cap = item.GetUniqueAmount();
    // With a cap of 10 and 8 held, adding 5 becomes 2. With the cap down to 6 and 8 held, adding 5
    // becomes -2.
    if (cap > Item::kNoCap && held + amount > cap) amount = cap - held;

    // Runs after the caps, so only the gold that really arrives is counted, and spending does not
    // lower the total.
    if (&item == ItemDatabase::instance->gold && amount > 0) player.goldAcquired += amount;
    player.inventory[item.itemId] = std::max(0.0, held + amount);

    // The new count is already stored here, so the old one has to be passed along.
    if (item.petMedalRarity != PetRarity::None) HandleMedalChange(item, held);
    // Also reached by a removal that leaves some of the item. That is why hats and outfits go
    // through AddOnce.
    if (GetItemCount(item) > 0) HandleSpecialItemAcquire(item);
    return amount;
}

void PlayerManager::RemoveItem(const Item& item, double amount) { AddItem(item, -amount); }

bool PlayerManager::Pay(const Item& currency, double price) {
    // Nothing is taken when the player is short; holding exactly the price is enough.
    if (GetItemCount(currency) < price) return false;
    RemoveItem(currency, price);
    return true;
}

void PlayerManager::AddItemRaw(const Item& item, double amount) { player.inventory[item.itemId] += amount; }

double PlayerManager::GetPersistentItemsGained(const Item& item) const {
    return player.persistentItems.Get(item.itemId);
}

// Books a gain against the item's lifetime cap, and gives the part of it that fits.
double PlayerManager::AddPersistentItemsGained(const Item& item, double amount) {
    const double cap = item.GetPersistentAmount();
    // An item without a lifetime cap is not tracked, so GetPersistentItemsGained has no count from
    // here for it.
    if (cap <= Item::kNoCap) return amount;
    double& gained = player.persistentItems[item.itemId];
    // With a cap of 100, 95 gained and 20 more coming, 5 are allowed. A total already above the
    // cap allows 0. The amount must not be negative, since clamp needs its lower bound to be no
    // higher than its upper; AddItem calls this for gains only.
    const double allowed = std::clamp(cap - gained, 0.0, amount);
    gained += allowed;
    return allowed;
}

void PlayerManager::HandleSpecialItemAcquire(const Item& item) {
    if (item.itemId == kNameChangeId) {
        player.usernameChanges = SaturateToInt(player.usernameChanges + std::ceil(GetItemCount(item)));
        // The items are used up in the exchange; left in place, they would be turned into name
        // changes again on the next call.
        player.inventory[item.itemId] = 0;
    }
    if (item.itemId == kHatItemId) AddHat(kHatOfItem);
    for (const OutfitItem& entry : kOutfitItems) {
        if (item.itemId == entry.itemId) AddOutfit(entry.outfit);
    }
}

void PlayerManager::ValidateInventory() {
    // Loops over a copy, because the body removes entries and the special item handling writes to
    // the inventory as well.
    const StringDoubleDictionary stored = player.inventory;
    for (const auto& [id, count] : stored) {
        const Item* item = ItemDatabase::instance->GetItemById(id);
        if (!item) {
            player.inventory.Remove(id);
            continue;
        }
        // Rounds before the test below, so a count of 0.2 becomes 0 and sets off nothing.
        player.inventory[id] = RoundToEven(count);
        if (GetItemCount(*item) > 0) HandleSpecialItemAcquire(*item);
    }
}

void PlayerManager::ValidateOutfits() {
    for (const OutfitItem& entry : kOutfitItems) {
        // Outfits the player has not unlocked are skipped, so this gives back items but does not
        // hand out new outfits.
        if (!entry.restored || !Contains(player.unlockedOutfits, NumberText(entry.outfit))) continue;
        const Item* item = ItemDatabase::instance->GetItemById(entry.itemId);
        if (item && GetItemCount(*item) <= 0) AddItem(*item, 1);
    }
}

double PlayerManager::GetSaleValue(const Item& item, double amount) const {
    double value = item.GetSellPrice() * amount;
    // The boosts compound: a base of 200 with a talent bonus of 10 percent is 220, and a pearl
    // boost of 0.5 then makes 330. Rounding waits until the end, so fractions are not lost between
    // the steps.
    value += GetTalentBonus(Talent::SellPrice, value);
    return RoundToEven(value + value * PrestigeManager::GetPearlBoost());
}

void PlayerManager::SellItem(const Item& item, double amount, const Item& currency) {
    RemoveItem(item, amount);
    AddItem(currency, GetSaleValue(item, amount));
    player.itemsSold += amount;
}

void PlayerManager::AddDailyPurchase(const Item& item, double count) { player.dailyPurchases[item.itemId] += count; }

double PlayerManager::GetDailyPurchaseCount(const Item& item) const { return player.dailyPurchases.Get(item.itemId); }

bool PlayerManager::GetItemJunk(const Item& item) const { return Contains(player.junkItems, item.itemId); }

bool PlayerManager::GetItemFavorite(const Item& item) const { return Contains(player.favoriteItems, item.itemId); }

void PlayerManager::ToggleItemJunk(const Item& item) {
    ToggleMark(player.junkItems, player.favoriteItems, item.itemId);
}

void PlayerManager::ToggleItemFavorite(const Item& item) {
    ToggleMark(player.favoriteItems, player.junkItems, item.itemId);
}

bool PlayerManager::HasJunk() const {
    return std::ranges::any_of(player.junkItems, [&](const std::string& id) {
        // A mark stays after the last item is gone, so both the count and the database are
        // checked.
        return player.inventory.Get(id) > 0 && ItemDatabase::instance->GetItemById(id);
    });
}

void PlayerManager::AddOutfit(int outfitId) { AddOnce(player.unlockedOutfits, NumberText(outfitId)); }

void PlayerManager::RemoveOutfit(int outfitId) { RemoveFirst(player.unlockedOutfits, NumberText(outfitId)); }

void PlayerManager::AddHat(int hatId) { AddOnce(player.unlockedHats, NumberText(hatId)); }

void PlayerManager::RemoveHat(int hatId) { RemoveFirst(player.unlockedHats, NumberText(hatId)); }

void PlayerManager::ToggleQuickSlotFood(const Item& item) {
    // Choosing the food that is already in the quick slot empties it.
    player.quickSlotFood = player.quickSlotFood == item.itemId ? "" : item.itemId;
}

bool PlayerManager::HasRequiredItems(const Item& item, bool includeEquipped) const {
    return HasRequiredItems(item, 1, includeEquipped);
}

bool PlayerManager::HasRequiredItems(const Item& item, double multiplier, bool includeEquipped) const {
    return std::ranges::all_of(item.requiredItems, [&](const Item::RequiredItem& input) {
        const double held = includeEquipped ? GetItemCountIncludeGear(*input.item) : GetItemCount(*input.item);
        // A recipe that takes 3 of an item needs 12 for a multiplier of 4. An item with no
        // required items passes.
        return held >= input.count * multiplier;
    });
}

double PlayerManager::CanMakeAmount(const Item& item) const { return CanMakeAmount(item.requiredItems); }

double PlayerManager::CanMakeAmount(const std::vector<Item::RequiredItem>& recipe) const {
    // Marks that no input has been seen yet, and is also the answer for an empty recipe, so
    // callers must tell -1 from 0.
    double most = -1;
    for (const Item::RequiredItem& input : recipe) {
        // The scarcest input decides: 10 held at 3 each allow 3 batches, 4 held at 2 each allow 2,
        // so the result is 2. Worn gear is not counted.
        const double batches = std::floor(GetItemCount(*input.item) / input.count);
        if (most < 0 || batches < most) most = batches;
    }
    return most;
}

}  // namespace tarnwick
