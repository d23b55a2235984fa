#pragma once

#include "engine/widgets/Widgets.h"

namespace tarnwick {

struct Enchant;

// Lists the enchants that the player owns, those for armour and those for weapons, and leads to their upgrades.
class EnchantMenu : public Component, public Single<EnchantMenu> {
public:
    void ShowMenu();
    void UpdateMenu();

private:
    void Awake() override { Widget<Button>("closeButton").OnClick(this, &EnchantMenu::CloseMenu); }
    void CloseMenu();
    void SpawnEnchant(const Enchant& enchant);

    Object& armorSection = Widget<Object>("armorSection");
    Object& weaponSection = Widget<Object>("weaponSection");
    Object& armorArea = armorSection.Widget<Object>("rows");
    Object& weaponArea = weaponSection.Widget<Object>("rows");
    Object& noEnchantsText = Widget<Object>("noEnchantsText");
};

}  // namespace tarnwick
