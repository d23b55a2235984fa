#pragma once

#include <string>

#include "engine/widgets/Widgets.h"

namespace tarnwick {

struct GuildTalent;
struct Item;
struct ShopItem;
struct Stage;
struct Talent;

// The one window in which a purchase is confirmed, whatever is being bought.
class PurchaseMenu : public Component, public Single<PurchaseMenu> {
public:
    // Each replaces the purchase that is pending.
    void ShowShopItemPurchase(const ShopItem& item);
    void ShowAutoPurchase(const Stage& stage);
    void ShowTalentPurchase(const Talent& talent);
    void ShowTalentPurchase(const GuildTalent& talent);

    void CloseInterface(bool purchaseSuccessful);

private:
    struct Purchase {
        std::string title;
        std::string description;
        Sprite icon;
        Color iconColor;
        // Null when the price is in something that the player does not hold.
        const Item* currency = nullptr;
        double cost = 0;
        // Nothing but the price stands in the way.
        bool allowed = true;
        // Pays and grants.
        Action buy;
    };

    void Awake() override;
    void Show(Purchase purchase);
    bool CanAfford() const;
    void ConfirmPurchase();

    Text& titleText = Widget<Text>("titleText");
    Text& descriptionText = Widget<Text>("descriptionText");
    Image& iconImage = Widget<Image>("iconImage");
    Image& currencyImage = Widget<Image>("currencyImage");
    Button& purchaseButton = Widget<Button>("purchaseButton");

    Purchase pending;
};

}  // namespace tarnwick
