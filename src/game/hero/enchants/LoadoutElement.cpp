/*
 * Fills one row of the loadout window and carries out its two buttons. SetElement copies the
 * loadout, prices it and draws its slots; UpdateView then holds the hero's gold against that
 * price. Saving and equipping both pass through a confirmation prompt. After a save the row is
 * built again, since its enchants and its price may have changed.
 */
#include "game/hero/enchants/LoadoutElement.h"

#include <fmt/core.h>

#include "game/core/content/ItemDatabase.h"
#include "game/core/player/PlayerManager.h"
#include "game/hero/equipment/EquipmentMenu.h"
#include "game/hero/equipment/EquipmentSlot.h"
#include "game/ui/feedback/Formatter.h"
#include "game/ui/prompts/ConfirmationPrompt.h"
#include "game/ui/prompts/InformationPrompt.h"
#include "game/ui/sound/SoundManager.h"

namespace tarnwick {
namespace {

using enum Item::SlotType;

constexpr Item::SlotType kShownSlots[] = {MeleeWeapon,   RangeWeapon,   MagicWeapon, MagicArmor,   MeleeArmor,
                                          MeleeArmorTwo, MagicArmorTwo, RangeArmor,  RangeArmorTwo};

void SpawnSlot(Object& area, Item::SlotType slot, const Enchant* enchant) {
    Object& cell = Instantiate("LoadoutSlot", area);
    // The look of the empty cell is borrowed from the matching slot of the Hero screen, which is
    // found by the slot's name.
    const auto& view = EquipmentMenu::instance->object.Widget<EquipmentSlot>(Item::kSlotNames[static_cast<int>(slot)]);
    Image& gearImage = cell.Widget<Image>("gearImage");
    gearImage.SetSprite(view.placeholderSprite);
    gearImage.SetColor(view.placeholderColor);
    // Without an enchant, the cell keeps the enchant image that it was created with.
    if (!enchant) return;
    Image& enchantImage = cell.Widget<Image>("enchantImage");
    enchantImage.SetSprite(enchant->enchantSprite);
    enchantImage.SetColor(enchant->color);
}

}  // namespace

REGISTER_COMPONENT(LoadoutElement);

void LoadoutElement::Awake() {
    Widget<Button>("saveButton").OnClick(this, &LoadoutElement::SaveLoadoutCheck);
    applyButton.OnClick(this, &LoadoutElement::ApplyLoadoutCheck);
}

void LoadoutElement::SetElement(Loadout shown) {
    loadout = shown;
    cost = loadout.GetCost();
    // Ids start at 0 and titles at 1, so id 0 reads "Loadout 1".
    titleText.SetText(fmt::format("Loadout {}", loadout.loadoutId + 1));
    object.SetId(titleText.GetText());
    costText.SetText("Equip: " + Formatter::FormatNumber(cost));
    // A save calls this on a row that is already filled, so the old cells must go first.
    slotArea.DestroyChildren();
    for (const Item::SlotType slot : kShownSlots) SpawnSlot(slotArea, slot, loadout.GetEnchant(slot));
}

void LoadoutElement::UpdateView() {
    // Gold equal to the price is enough: at a cost of 250, 250 enables the button and 249 does
    // not.
    applyButton.SetInteractable(PlayerManager::instance->GetItemCount(*ItemDatabase::instance->gold) >= cost);
}

void LoadoutElement::SaveLoadoutCheck() {
    ConfirmationPrompt::instance->ShowDecision(
        "Are you sure you want to save your current gear and enchants to this loadout?",
        Bind(&LoadoutElement::SaveLoadout));
}

void LoadoutElement::SaveLoadout() {
    loadout.Save();
    SetElement(loadout);
}

void LoadoutElement::ApplyLoadoutCheck() {
    ConfirmationPrompt::instance->ShowDecision("Are you sure you want to equip this loadout?",
                                               Bind(&LoadoutElement::ApplyLoadout));
}

void LoadoutElement::ApplyLoadout() {
    PlayerManager& manager = *PlayerManager::instance;
    // Tested after the confirmation, so a fight that began while the prompt was open still counts.
    if (manager.inCombat) {
        return InformationPrompt::instance->ShowMessage("You cannot change your loadout while in combat!");
    }
    // Payment comes first, so that a refused one changes no gear.
    if (!manager.Pay(*ItemDatabase::instance->gold, cost)) return;
    loadout.Apply();
    SoundManager::instance->PlayEnchantGearSound();
}

}  // namespace tarnwick
