/*
 * Carries a store purchase from the click to the grant. PurchaseItem turns away an item that is at
 * its cap and asks first when spending pearls would cost the player dearly. HandlePurchaseItem
 * then checks balance and stock, takes the price and hands the offer to Grant. With or without a
 * prompt the same handler is reached, so its checks come after the player's answer.
 */
#include <fmt/core.h>

#include "game/core/content/ItemDatabase.h"
#include "game/core/player/PlayerManager.h"
#include "game/hero/enchants/EnchantUpgradeMenu.h"
#include "game/progression/prestige/PrestigeManager.h"
#include "game/progression/store/StoreUpgrade.h"
#include "game/ui/feedback/Formatter.h"
#include "game/ui/feedback/LootFloatingText.h"
#include "game/ui/prompts/ConfirmationPrompt.h"
#include "game/ui/prompts/InformationPrompt.h"
#include "game/ui/sound/SoundManager.h"

namespace tarnwick {
namespace {

// Spent pearls no longer boost anything. Empty when the purchase needs no warning.
std::string GetPearlWarning(const ShopItem& offer) {
    if (offer.currency != ItemDatabase::instance->prestigePearls) return "";
    const PlayerManager& manager = *PlayerManager::instance;
    const double pearls = manager.GetItemCount(*offer.currency);
    // This upgrade raises the boost through its level and lowers it through the pearls spent, so
    // the boost is computed as it would be afterwards. A loss of 0.05 is reported as 5%.
    if (offer.name == StoreUpgrade::kPearlPotency) {
        const double after =
            PrestigeManager::GetPearlBoost(manager.player.prestigePearlLevel + 1, pearls - offer.price);
        const double loss = PrestigeManager::GetPearlBoost() - after;
        if (loss > 0) {
            return fmt::format(
                "This purchase will decrease your current pearl boost by {}%. Are you sure you want to do that?",
                Formatter::FormatNumber(loss * 100));
        }
    }
    // Exactly half passes without a warning: a price of 50 out of 100 pearls is accepted, 51 is
    // not.
    if (offer.price <= pearls / 2) return "";
    return "This purchase will remove over 50% of your pearls. Are you sure you want to do that?";
}

void Grant(const ShopItem& offer) {
    PlayerManager& manager = *PlayerManager::instance;
    // The enchant's own menu takes over here, so the purchase sound below is not played.
    if (offer.enchantPurchase) return EnchantUpgradeMenu::instance->ShowMenu(*offer.enchantPurchase);

    if (offer.itemPurchase) manager.AddItem(*offer.itemPurchase, offer.quantity);
    if (offer.pet) manager.AddPetSkin(*offer.pet, offer.pet->GetSkinById(offer.petSkin));
    if (const StoreUpgrade* upgrade = StoreUpgrade::Of(offer)) ++upgrade->Level();
    SoundManager::instance->PlayPurchaseItemSound();
}

}  // namespace

void ShopItem::PurchaseItem(Object* button) const {
    if (itemPurchase && itemPurchase->IsUniqueCapped()) {
        return InformationPrompt::instance->ShowMessage("You cannot carry any more of this item.");
    }
    // The button is null when the purchase comes through PurchaseMenu, and then there is no place
    // for the text to rise from.
    if (itemPurchase && button && CanAfford())
        LootFloatingText::Spawn(*button, Formatter::FormatNumber(quantity), *itemPurchase);

    const std::string warning = GetPearlWarning(*this);
    if (warning.empty()) return HandlePurchaseItem();
    // The prompt is answered later, so the action keeps a copy of the offer with the price that
    // the warning was based on.
    ConfirmationPrompt::instance->ShowDecision(warning, [offer = *this] { offer.HandlePurchaseItem(); });
}

void ShopItem::HandlePurchaseItem() const {
    // Time may have passed in a prompt, so both conditions are tested right before anything is
    // taken.
    if (!CanAfford() || IsSoldOut()) return;
    PlayerManager& manager = *PlayerManager::instance;
    if (currency) manager.RemoveItem(*currency, price);
    // Adds units and not purchases: buying 5 raises the count by 5, and GetPrice grows the daily
    // price from that count.
    if (itemPurchase && priceResetsDaily) manager.AddDailyPurchase(*itemPurchase, quantity);
    Grant(*this);
    if (!informationMessage.empty()) InformationPrompt::instance->ShowMessage(informationMessage);
}

}  // namespace tarnwick
