#pragma once

#include <string>

#include "engine/graphics/Sprite.h"

namespace tarnwick {

class Object;
struct Enchant;
struct Item;
struct Pet;

// One offer of the store. A tile works on its own copy, in which the price and the quantity change.
struct ShopItem {
    enum class PurchaseSection { Item, Upgrade, PrestigeUpgrade, Enchant, PetSkin };

    static constexpr double kNoLimit = -1;

    // The rules live in progression/store/.

    // Pricing and describing (ShopItemPrice.cpp)
    // Brings the price, and a gold exchange's quantity, up to date with the record.
    void Refresh();
    // Of an item: grown by what is held or was bought today, less the talent's discount, for the whole quantity.
    double GetPrice() const;
    bool CanEditQuantity() const;
    // Nothing more of it can be had, for today or for good.
    bool IsSoldOut() const;
    bool CanAfford() const;
    bool IsPetMedal() const;
    std::string GetTitle() const;
    std::string GetDescription() const;

    // Buying (ShopItemPurchase.cpp). The amount rises from the button, when there is one.
    void PurchaseItem(Object* button) const;
    void HandlePurchaseItem() const;

    // Presentation. The tile stands on the store's tab `tab`, under the heading `shelf`.
    std::string name;
    std::string tab;
    std::string shelf;
    Sprite sprite;
    std::string description;
    bool requiresConfirmation = false;
    std::string informationMessage;

    // What is sold
    PurchaseSection purchaseSection = PurchaseSection::Item;
    const Item* itemPurchase = nullptr;
    double initialQuantity = 0;
    double quantity = 0;
    const Enchant* enchantPurchase = nullptr;
    const Pet* pet = nullptr;
    std::string petSkin;

    // What it costs
    const Item* currency = nullptr;
    double initialPrice = 0;
    double price = 0;
    double priceGrowth = 0;
    bool powerPriceGrowth = false;
    bool priceResetsDaily = false;
    double maxDailyPurchases = kNoLimit;
};

}  // namespace tarnwick
