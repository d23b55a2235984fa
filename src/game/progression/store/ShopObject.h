/*
 * Declares a store tile that keeps its own copy of an offer beside the widgets that display it.
 * StoreMenu makes the tile, hands it the offer through SetOffer, and reads GetOffer at its updates
 * to decide whether the tile is shown.
 */
#pragma once

#include "base/Changed.h"
#include "engine/widgets/Widgets.h"
#include "game/core/content/ShopItem.h"

namespace tarnwick {

// The store's tile for one offer.
class ShopObject : public Component {
public:
    void SetOffer(const ShopItem& offer);
    // Refers to the tile's own copy, so the result ends with the tile.
    const ShopItem& GetOffer() const { return item; }

private:
    void Awake() override;
    void PurchaseItem();
    void HandleBuyXButton();
    void UpdateBuyAmount();

    void UpdateView() override;
    void UpdatePrice(bool soldOut);
    void UpdateDescription();
    void UpdateAmount();

    Image& spriteImage = Widget<Image>("spriteImage");
    Image& currencyImage = Widget<Image>("currencyImage");
    Text& titleText = Widget<Text>("titleText");
    Text& descriptionText = Widget<Text>("descriptionText");
    Text& priceText = Widget<Text>("priceText");
    Text& ownedText = Widget<Text>("ownedText");
    Button& purchaseButton = Widget<Button>("purchaseButton");
    Button& buyXButton = Widget<Button>("buyXButton");
    Slider& slider = Widget<Slider>();
    Text& sliderText = Widget<Text>("sliderText");

    // The working copy, whose price and quantity change.
    ShopItem item;
    Changed<double, double, double, bool, double> shown;
};

}  // namespace tarnwick
