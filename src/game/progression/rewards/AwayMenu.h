#pragma once

#include <vector>

#include "base/SerializedDictionary.h"
#include "engine/widgets/Widgets.h"

namespace tarnwick {

struct Item;

// Reports what the nodes made while the player was away, and offers to double it.
class AwayMenu : public Component, public Single<AwayMenu> {
public:
    // Takes the inventory as it was before the nodes caught up.
    void Initialize(const StringDoubleDictionary& oldItems);
    void DoubleLoot();

private:
    struct Gain {
        const Item* item;
        double amount;
    };

    void Awake() override;
    void UpdateView() override;
    void RefreshItemObjects();
    void CloseInterface();

    Button& viewAdButton = Widget<Button>("viewAdButton");
    Object& tileArea = Widget<Object>("tileArea");
    Object& unboostedNote = Widget<Object>("unboostedNote");
    Text& goldText = Widget<Text>("goldText");

    std::vector<Gain> items;
    // Also when there is nothing that could be doubled.
    bool doubled = true;
};

}  // namespace tarnwick
