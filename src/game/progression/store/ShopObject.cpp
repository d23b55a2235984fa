/*
 * Runs one tile of the store on its own copy of an offer. SetOffer has to come first and sets up
 * what stays fixed, while UpdateView refreshes the price and stock and rewrites the texts. A click
 * goes straight to the offer's purchase or, if the offer asks for it, to PurchaseMenu. An edited
 * amount is only stored in the copy, and the next refresh derives the price from it.
 */
#include "game/progression/store/ShopObject.h"

#include <algorithm>
#include <cmath>

#include "game/core/content/Enchant.h"
#include "game/core/player/PlayerManager.h"
#include "game/hero/pets/PetTile.h"
#include "game/progression/store/PurchaseMenu.h"
#include "game/progression/store/StoreUpgrade.h"
#include "game/ui/feedback/Formatter.h"
#include "game/ui/feedback/HoldButton.h"
#include "game/ui/feedback/ItemIcon.h"
#include "game/ui/prompts/InputPrompt.h"
#include "game/ui/sound/SoundManager.h"
#include "game/ui/windows/InterfaceManager.h"

namespace tarnwick {

REGISTER_COMPONENT(ShopObject);

void ShopObject::Awake() {
    purchaseButton.OnClick(this, &ShopObject::PurchaseItem);
    buyXButton.OnClick(this, &ShopObject::HandleBuyXButton);
}

void ShopObject::SetOffer(const ShopItem& offer) {
    // A copy, because Refresh and the edited amount change its price and quantity for this tile
    // alone.
    item = offer;
    object.SetId(item.name);
    titleText.SetText(item.GetTitle() + (item.priceResetsDaily ? " (Daily)" : ""));
    spriteImage.SetSprite(item.sprite);
    if (item.enchantPurchase) spriteImage.SetColor(item.enchantPurchase->color);
    if (item.currency) ShowItemIcon(currencyImage, *item.currency);
    if (item.IsPetMedal())
        slider.Fill().SetBackground(InterfaceManager::GetPetRarityColor(item.itemPurchase->petMedalRarity));
    // A medal shows its progress on the slider, which takes the place of the owned count.
    slider.SetActive(item.IsPetMedal());
    ownedText.SetActive(item.itemPurchase && !item.IsPetMedal());
    buyXButton.SetInteractable(item.CanEditQuantity());
    // Without its background the button serves as a plain label for a fixed amount.
    if (!item.CanEditQuantity()) buyXButton.SetBackground(Color::Clear());
    // An offer that opens a window, for confirmation or for an enchant, must not be repeated while
    // the button is held.
    Widget<HoldButton>("purchaseButton").holdAction = !item.requiresConfirmation && !item.enchantPurchase;
}

void ShopObject::PurchaseItem() {
    // A held button may repeat before the tile has been drawn again.
    item.Refresh();
    // The button is passed along so that the floating text can rise from it.
    if (!item.requiresConfirmation) return item.PurchaseItem(&purchaseButton);
    PurchaseMenu::instance->ShowShopItemPurchase(item);
    SoundManager::instance->PlayButtonSound();
}

void ShopObject::HandleBuyXButton() {
    InputPrompt::instance->ShowInput(Bind(&ShopObject::UpdateBuyAmount), "Edit purchase amount...",
                                     item.initialQuantity);
}

void ShopObject::UpdateBuyAmount() {
    // No input leaves the quantity as it is, and anything below 1 becomes 1, so typing 0 or -3
    // asks for one.
    if (const std::optional<double> typed = InputPrompt::instance->GetInput()) item.quantity = std::max(1.0, *typed);
}

void ShopObject::UpdateView() {
    // Has to precede the checks below, as CanAfford compares the balance with the price stored
    // here.
    item.Refresh();
    const bool soldOut = item.IsSoldOut();
    // Set ahead of the early return, because the balance in the offer's currency is not among the
    // tracked values and can change by itself.
    purchaseButton.SetInteractable(!soldOut && item.CanAfford());

    // A description can depend on almost anything in the record, so it is also rewritten every second.
    const double held = item.itemPurchase ? PlayerManager::instance->GetItemCount(*item.itemPurchase) : 0;
    // Rounding the time down makes it change once a second: 12.3 and 12.9 both count as 12, and
    // 13.0 lets the texts through again.
    if (!shown.To(item.price, item.quantity, held, soldOut, std::floor(Time::Now()))) return;
    if (item.itemPurchase) ShowItemIcon(spriteImage, *item.itemPurchase);
    ownedText.SetText("Owned: " + Formatter::FormatNumber(held));
    UpdatePrice(soldOut);
    UpdateDescription();
    UpdateAmount();
    if (item.IsPetMedal()) ShowMedalProgress(slider, sliderText, held);
}

void ShopObject::UpdatePrice(bool soldOut) {
    currencyImage.SetActive(item.currency && !soldOut);
    if (soldOut) return priceText.SetText("Purchased");
    // An enchant shows an action in place of a price, since buying it opens the upgrade menu.
    if (item.enchantPurchase) {
        const bool ready = PlayerManager::instance->HasMaterialsToUpgradeEnchant(*item.enchantPurchase);
        return priceText.SetText(ready ? "Unlock" : "View");
    }
    priceText.SetText(item.pet ? Formatter::FormatNumberLong(item.price) : Formatter::FormatNumber(item.price));
}

void ShopObject::UpdateDescription() {
    if (const Enchant* enchant = item.enchantPurchase)
        return descriptionText.SetText(enchant->GetDescription(1, descriptionText.GetColor()));
    const StoreUpgrade* upgrade = StoreUpgrade::Of(item);
    descriptionText.SetText(item.GetDescription() + (upgrade ? upgrade->DescribeEffect() : ""));
}

void ShopObject::UpdateAmount() {
    const bool editable = item.CanEditQuantity();
    // A fixed amount of 1 hides the button, a fixed 5 reads x5, and an editable amount is shown
    // even at 1 so that it can be changed.
    buyXButton.SetActive(editable || item.quantity > 1);
    buyXButton.SetText("x" + Formatter::FormatNumber(item.quantity) + (editable ? "\n(Edit)" : ""));
}

}  // namespace tarnwick
