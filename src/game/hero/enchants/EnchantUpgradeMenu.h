/*
 * Declares a single-instance window with one public entry, which takes the enchant to show;
 * closing, redrawing and upgrading stay private to it. Enchant is only forward declared here.
 */
#pragma once

#include "engine/widgets/Widgets.h"

namespace tarnwick {

struct Enchant;

// Shows the next rank of one enchant and its materials, and unlocks or upgrades it.
class EnchantUpgradeMenu : public Component, public Single<EnchantUpgradeMenu> {
public:
    void ShowMenu(const Enchant& shown);

private:
    void Awake() override;
    void CloseMenu(bool sound);
    void UpdateMenu();
    void ListMaterials();
    void UpgradeEnchantCheck();
    void UpgradeEnchant();
    void AnnounceRank();

    Image& enchantIconImage = Widget<Image>("enchantIconImage");
    Text& enchantNameText = Widget<Text>("enchantNameText");
    Text& enchantDescText = Widget<Text>("enchantDescText");
    Object& requiredItemsObject = Widget<Object>("requiredItemsObject");
    Object& enchantRequiredItems = Widget<Object>("enchantRequiredItems");
    Button& upgradeButton = Widget<Button>("upgradeEnchantButton");

    // Null until an enchant is set. It is a plain pointer, which does not keep the enchant alive.
    const Enchant* enchant = nullptr;
};

}  // namespace tarnwick
