#pragma once

#include "engine/widgets/Widgets.h"
#include "game/core/content/Item.h"

namespace tarnwick {

struct Enchant;

// Offers the unused enchants that fit one worn piece, and applies the chosen one for gold.
class EnchantApplicationMenu : public Component, public Single<EnchantApplicationMenu> {
public:
    void ShowMenu(Item::SlotType slotType);
    void UpdateMenu();

private:
    void Awake() override { Widget<Button>("closeButton").OnClick(this, &EnchantApplicationMenu::CloseMenu); }
    void CloseMenu();
    void SpawnEnchant(const Enchant& enchant, const Item& piece);
    double GetCost(const Enchant& enchant) const;
    void ApplyEnchantCheck(const Enchant& enchant);
    void ApplyEnchant(const Enchant& enchant);

    Object& rows = Widget<Object>("rows");

    Item::SlotType slot = Item::SlotType::None;
};

}  // namespace tarnwick
