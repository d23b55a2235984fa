#pragma once

#include <string>

#include "base/Changed.h"
#include "engine/widgets/Widgets.h"

namespace tarnwick {

struct Item;

// The tile of every list of items: Instantiate<ItemObject>("ItemTile", grid).SetItem(item). A tap opens the card.
class ItemObject : public Component {
public:
    // Follows the count held, the junk and favourite marks and whether the item can be upgraded.
    void SetItem(const Item& value);
    // Shows that text, or that amount shortened, whatever is held.
    void SetItem(const Item& value, const std::string& countText);
    void SetItem(const Item& value, double count);
    // Loot that an offer may double: an amount that the doubling leaves as it is carries the mark that
    // "UnboostedNote" explains.
    void SetLoot(const Item& value, double amount);
    const Item* GetItem() const { return item; }

    Button& button = Widget<Button>();
    bool canInspect = true;
    bool showSellButtons = true;
    bool showUseButton = true;
    // Adds the item's holding cap to a live count.
    bool showUniqueCount = Setting("showUniqueCount", false);

private:
    void Awake() override;
    void UpdateView() override;
    void Inspect();
    void Present(const Item& value, bool live);
    void UpdateDetails();
    bool IsWorn() const;
    std::string CountText(double count) const;

    Image& image = Widget<Image>("image");
    Text& amount = Widget<Text>("amount");
    Object& junkBadge = Widget<Object>("junkBadge");
    Object& favoriteBadge = Widget<Object>("favoriteBadge");
    Object& wornBadge = Widget<Object>("wornBadge");
    Object& upgradeArrow = Widget<Object>("upgradeArrow");

    const Item* item = nullptr;
    bool realtimeUpdate = false;
    double detailsDue = 0;
    Changed<double, const Item*, size_t, size_t> holdings;
};

}  // namespace tarnwick
