/*
 * Works out what a store offer costs, how much it yields and whether it can still be bought.
 * Refresh brings the stored price, and for gold the quantity, in line with the player's progress.
 * CanAfford compares against that stored price, so Refresh has to run before it. The other methods
 * only read the offer and the player's record.
 */
#include <fmt/core.h>

#include <cmath>

#include "base/Numbers.h"
#include "base/Strings.h"
#include "game/core/content/ItemDatabase.h"
#include "game/core/player/PlayerManager.h"
#include "game/core/startup/CloudVariablesManager.h"
#include "game/progression/prestige/PrestigeManager.h"
#include "game/progression/store/StoreUpgrade.h"
#include "game/ui/feedback/Formatter.h"

namespace tarnwick {
namespace {

// By the price in platinum.
constexpr std::pair<double, double CloudVariables::*> kGoldRates[] = {{10, &CloudVariables::platinumToGold10},
                                                                      {100, &CloudVariables::platinumToGold100},
                                                                      {1000, &CloudVariables::platinumToGold1000},
                                                                      {10000, &CloudVariables::platinumToGold10000}};

// Picks the rate whose platinum price equals the initial price exactly, and leaves the quantity
// alone if none does. A rate of 50 with a boost of 0.2 yields 50 * 20 = 1000 gold, and without a
// boost 50.
void RefreshGoldExchange(ShopItem& offer) {
    const double boost = PrestigeManager::GetPearlBoost();
    for (const auto& [price, rate] : kGoldRates) {
        if (price != offer.initialPrice) continue;
        offer.quantity =
            RoundToEven(CloudVariablesManager::instance->cloudVariables.*rate * (boost > 0 ? boost * 100 : 1));
    }
}

}  // namespace

void ShopItem::Refresh() {
    if (const StoreUpgrade* upgrade = StoreUpgrade::Of(*this)) price = upgrade->price(upgrade->Level());
    if (purchaseSection != PurchaseSection::Item) return;
    // Comes before GetPrice, which may scale the price by the quantity.
    if (itemPurchase == ItemDatabase::instance->gold) RefreshGoldExchange(*this);
    price = GetPrice();
}

double ShopItem::GetPrice() const {
    const PlayerManager& manager = *PlayerManager::instance;
    double each = initialPrice;
    if (priceGrowth > 0) {
        const double had =
            priceResetsDaily ? manager.GetDailyPurchaseCount(*itemPurchase) : manager.GetItemCount(*itemPurchase);
        // With an initial price of 10, a growth of 2 and 3 already had, the power form gives 10 *
        // 8 = 80 and the linear form 10 + 3 * 10 * 2 = 70.
        each = powerPriceGrowth ? each * std::pow(priceGrowth, had) : each + had * each * priceGrowth;
    }
    // The discount is taken from the grown price and rounded before the quantity is applied.
    if (currency == ItemDatabase::instance->gold)
        each -= RoundToEven(manager.GetTalentBonus(Talent::StoreDiscount, each));
    // The initial price covers the initial quantity: at 30 for 3, a quantity of 5 costs 50. An
    // initial quantity of 0 means a fixed price and avoids dividing by zero.
    return initialQuantity > 0 ? each * quantity / initialQuantity : each;
}

// A growing price is excluded because GetPrice multiplies one price by the quantity and does not
// raise it from unit to unit.
bool ShopItem::CanEditQuantity() const {
    return purchaseSection == PurchaseSection::Item && priceGrowth == 0 && initialQuantity > 0 &&
           itemPurchase->uniqueAmount == Item::kNoCap;
}

bool ShopItem::IsSoldOut() const {
    const PlayerManager& manager = *PlayerManager::instance;
    // The first kind that matches decides, so an upgrade is judged by its level alone.
    if (const StoreUpgrade* upgrade = StoreUpgrade::Of(*this)) return upgrade->IsMaxed();
    if (pet) return manager.HasPetSkin(*pet, pet->GetSkinById(petSkin));
    if (!itemPurchase) return false;
    return itemPurchase->IsUniqueCapped() ||
           (maxDailyPurchases > kNoLimit && manager.GetDailyPurchaseCount(*itemPurchase) >= maxDailyPurchases);
}

bool ShopItem::CanAfford() const { return !currency || PlayerManager::instance->GetItemCount(*currency) >= price; }

bool ShopItem::IsPetMedal() const { return itemPurchase && itemPurchase->petMedalRarity != PetRarity::None; }

std::string ShopItem::GetTitle() const { return pet ? pet->petName + " Skin" : name; }

std::string ShopItem::GetDescription() const {
    if (!itemPurchase) return description;
    if (itemPurchase == ItemDatabase::instance->gold) {
        return fmt::format("Convert some platinum into {} gold.", Formatter::FormatNumber(quantity));
    }
    if (IsPetMedal()) return itemPurchase->description + " Contains one medal.";
    return std::string(Trim(itemPurchase->GetDescription()));
}

}  // namespace tarnwick
