#pragma once

#include <vector>

#include "base/Changed.h"
#include "engine/widgets/Widgets.h"
#include "game/core/content/Item.h"

namespace tarnwick {

class ItemObject;

// A titled block of a list window, holding the items of one skill or the gear of one slot. Tapping the title re-sorts
// it.
class InventorySection : public Component {
public:
    void ListSkill(SkillsList::Skills listed);
    void ListSlot(Item::SlotType listed);
    // Hides the tiles of what the player cannot know yet, and the whole section when that is all of them.
    void Refresh();

    const std::vector<ItemObject*>& GetItemObjects() const { return itemObjects; }

private:
    enum class Order { LevelRequirement, SlotAndSection, UpgradeLevel };

    void Awake() override;
    void Fill(Color titleColor);
    bool Lists(const Item& item) const;
    void SortSection(Order order);
    void SortSectionCycle();

    Button& titleButton = Widget<Button>("titleButton");
    Object& tileArea = Widget<Object>("tileArea");

    SkillsList::Skills skill = SkillsList::Skills::None;
    Item::SlotType slot = Item::SlotType::None;
    Order sortOrder = Order::LevelRequirement;
    std::vector<ItemObject*> itemObjects;
    Changed<double> level;
};

}  // namespace tarnwick
