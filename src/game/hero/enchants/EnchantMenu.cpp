/*
 * Lists the enchants with a rank above zero in two areas by type, and opens EnchantUpgradeMenu
 * from a row. UpdateMenu clears both areas, fills them through SpawnEnchant and then decides from
 * the row counts what is visible. EnchantUpgradeMenu calls it again after an upgrade.
 */
#include "game/hero/enchants/EnchantMenu.h"

#include "game/core/content/ItemDatabase.h"
#include "game/hero/enchants/EnchantRow.h"
#include "game/hero/enchants/EnchantUpgradeMenu.h"
#include "game/ui/sound/SoundManager.h"
#include "game/ui/windows/InterfaceManager.h"

namespace tarnwick {

REGISTER_COMPONENT(EnchantMenu);

void EnchantMenu::ShowMenu() {
    UpdateMenu();
    object.SetActive(true);
    SoundManager::instance->PlayButtonSound();
}

void EnchantMenu::CloseMenu() {
    SoundManager::instance->PlayMenuCloseSound();
    object.SetActive(false);
}

void EnchantMenu::UpdateMenu() {
    armorArea.DestroyChildren();
    weaponArea.DestroyChildren();
    for (const Enchant* enchant : ItemDatabase::instance->enchantList) {
        if (enchant->GetRank() > 0) SpawnEnchant(*enchant);
    }
    // Has to follow the loop, since a section is shown only if it received a row.
    armorSection.SetActive(armorArea.ChildCount() > 0);
    weaponSection.SetActive(weaponArea.ChildCount() > 0);
    noEnchantsText.SetActive(!armorSection.IsActive() && !weaponSection.IsActive());
}

void EnchantMenu::SpawnEnchant(const Enchant& enchant) {
    // Any type other than Weapon goes to the armour area.
    Object& area = enchant.enchantType == Enchant::EnchantType::Weapon ? weaponArea : armorArea;
    Object& row =
        SpawnEnchantRow("EnchantObject", area, enchant, enchant.GetDescription(enchant.GetRank(), NamedColor("text")));

    Button& button = row.Widget<Button>("enchantButton");
    button.OnClick(this, [&enchant] { EnchantUpgradeMenu::instance->ShowMenu(enchant); });
    // An enchant that is neither maxed nor ready to upgrade keeps the button's text and colour
    // from the template.
    if (enchant.IsMaxed()) {
        button.SetText("Maxed");
        button.SetInteractable(false);
    } else if (enchant.CanUpgrade()) {
        button.SetText("Upgrade");
        button.SetBackground(InterfaceManager::uiGreen);
    }
}

}  // namespace tarnwick
