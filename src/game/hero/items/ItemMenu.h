#pragma once

#include <string>
#include <vector>

#include "engine/widgets/Widgets.h"

namespace tarnwick {

class InventorySection;
class ItemObject;
struct Item;
struct Player;

// A window that lists items in sections and sells them in bulk, down to an amount of each that the player chose to
// keep.
class ItemMenu : public Component {
public:
    // Null when this window does not list the item.
    ItemObject* GetItemObject(const Item& item) const;
    // Follows the record's choice, and mends one that is not on offer.
    void UpdateKeepToggles();

protected:
    explicit ItemMenu(int Player::*savedChoice) : savedChoice(savedChoice) {}

    InventorySection& AddSection();

private:
    enum class Sale { Junk, AllButFavorites };

    virtual void BuildSections() = 0;
    void Awake() final;
    void UpdateView() final;
    void UpdateMenu();
    void SetKeepAmount(int index);
    void SellAllItemsCheck();
    void SellAllItems() { Sell(Sale::AllButFavorites, sellAllButton); }
    void SellAllJunk() { Sell(Sale::Junk, sellAllJunkButton); }
    void Sell(Sale sale, Button& button);
    // What the sale would take. The totals on the buttons and the sales themselves both go by it.
    std::vector<std::pair<const Item*, double>> GetLots(Sale sale) const;
    double GetTotalGold(Sale sale) const;

    int Player::*const savedChoice;
    const std::string info = Setting<std::string>("info");
    const std::vector<double> keepAmounts = Setting<std::vector<double>>("keepAmounts");
    const std::vector<Toggle*> keepToggles = Widget<Object>("keepToggles").FindAll<Toggle>();
    Object& contentPane = Widget<Object>("contentPane");
    Button& sellAllJunkButton = Widget<Button>("sellAllJunkButton");
    Button& sellAllButton = Widget<Button>("sellAllButton");

    std::vector<InventorySection*> sections;
    double keepAmount = 0;
    double totalsDue = 0;
};

// Everything that is not worn, by the skill that it comes from.
class InventoryMenu : public ItemMenu, public Single<InventoryMenu> {
public:
    InventoryMenu();

private:
    void BuildSections() override;
};

// The gear, by the slot that it goes in.
class ArmoryMenu : public ItemMenu, public Single<ArmoryMenu> {
public:
    ArmoryMenu();

private:
    void BuildSections() override;
};

}  // namespace tarnwick
