#pragma once

#include <string>

#include "engine/widgets/Widgets.h"
#include "game/core/content/Item.h"
#include "game/hero/items/AmountPicker.h"

namespace tarnwick {

struct Pet;
struct Stage;

// The one detail card: it shows an item, a worn piece, a pet or a stage, and offers what can be done with it. While it
// is open it reads the record anew every frame.
class CardMenu : public Component, public Single<CardMenu> {
public:
    // The views (CardMenu.cpp). Each replaces the one before.
    void ShowItemCard(const Item& shown, bool showSellButtons, bool showUseButton);
    // An id that names no item opens nothing.
    void ShowItemCard(const std::string& itemId, bool showSellButtons, bool showUseButton);
    void ShowEquipmentDetails(Item::SlotType slot);
    void ShowPetCard(const Pet& pet);
    void ShowUnlockedItemCard(const Item& unlocked);
    // Looking at a stage for the first time unlocks it.
    void ShowStageInformation(const Stage& stage, const std::string& description);
    void ShowUnlockedStageCard(const Stage& stage, const std::string& description);
    void CloseCard();

    // Floating texts rise from these.
    Button& cardUseButton = Widget<Button>("cardUseButton");
    Object& cardFace = Widget<Object>("cardFace");

private:
    void Awake() override;
    void UpdateView() override;
    // Opens the card with none of its controls; a view then adds those that it offers.
    void ShowCard(Sprite icon, const std::string& name, const std::string& description);
    void ShowCard(const Item& shown, const std::string& name, const std::string& description);
    void OfferUse(const std::string& caption, Action action, bool repeats = false);
    void HandleUseButton();
    void HandleCloseButton();
    void UpdateModifier();

    // Pets (CardMenuPets.cpp)
    void ShowActivePet();
    void ShowCard(const Pet& pet);
    void OfferSkins(const Pet& pet);

    // Selling, scrapping, marking and upgrading (CardMenuTrade.cpp)
    void BindTradeControls();
    void HandleUpgradeButton();
    void HandleInfoButton();
    void InitializeSellButtons();
    void OfferUpgrade(bool equipped);
    void UpdateSellButton();
    void UpdateUpgradeButtons();
    double GetActiveSellAmount() const;
    double GetActiveUpgradeAmount() const;

    Image& cardIcon = Widget<Image>("cardIcon");
    Image& cardSecondaryIcon = Widget<Image>("cardSecondaryIcon");
    Text& cardName = Widget<Text>("cardName");
    Text& cardModifier = Widget<Text>("cardModifier");
    Text& cardDescription = Widget<Text>("cardDescription");
    Object& cardCountLine = Widget<Object>("cardCountLine");
    Object& cardUseGroup = Widget<Object>("cardUseGroup");
    Toggle& cardQuickSlotToggle = Widget<Toggle>("cardQuickSlotToggle");
    Button& cardChangeSkinButton = Widget<Button>("cardChangeSkinButton");

    Object& cardUpgradeGroup = Widget<Object>("cardUpgradeGroup");
    Button& cardUpgradeButton = Widget<Button>("cardUpgradeButton");
    AmountPicker& upgradeAmounts = Widget<AmountPicker>("cardUpgradeToggleGroup");
    Toggle& cardUpgradeToggle = Widget<Toggle>("cardUpgradeToggle");

    Object& cardSellGroup = Widget<Object>("cardSellGroup");
    AmountPicker& sellAmounts = Widget<AmountPicker>("cardSellToggleGroup");
    Button& cardSellButton = Widget<Button>("cardSellButton");
    Button& cardScrapButton = Widget<Button>("cardScrapButton");
    Toggle& cardJunkToggle = Widget<Toggle>("cardJunkToggle");
    Toggle& cardFavoriteToggle = Widget<Toggle>("cardFavoriteToggle");

    // Null while the card shows something other than an item.
    const Item* item = nullptr;
    // The worn piece counts as held, and its upgrade is worn in its place.
    bool upgradeEquipped = false;
    Action useAction;
};

}  // namespace tarnwick
