/*
 * Draws one slot of the Hero screen from the player record and turns its two buttons into actions.
 * UpdateView reads the record afresh, so a change of gear, pet or enchant shows up without a call
 * to the slot. The main button opens the details of a filled slot, or the place to fill an empty
 * one. The enchant button offers an enchant, or asks before removing the one applied.
 */
#include "game/hero/equipment/EquipmentSlot.h"

#include <fmt/core.h>

#include <algorithm>

#include "game/core/content/Enchant.h"
#include "game/core/player/PlayerManager.h"
#include "game/hero/enchants/EnchantApplicationMenu.h"
#include "game/hero/items/CardMenu.h"
#include "game/hero/pets/PetMenu.h"
#include "game/ui/feedback/ItemIcon.h"
#include "game/ui/prompts/ConfirmationPrompt.h"
#include "game/ui/sound/SoundManager.h"
#include "game/ui/windows/MainWindow.h"

namespace tarnwick {
namespace {

// Both are shares of the item's colour mixed into the "well" colour. The rim takes more of it,
// which sets it off from the background.
constexpr float kFilledColorShare = 0.35f;
constexpr float kFilledRimShare = 0.8f;

void TakeOff(Item::SlotType slot) {
    PlayerManager& manager = *PlayerManager::instance;
    if (slot == Item::SlotType::Pet) manager.UnequipPet();
    // The slot is read at this point, after any prompt has been answered, so a slot emptied in the
    // meantime is left alone.
    if (const Item* worn = manager.GetItemInSlot(slot)) manager.UnequipItem(*worn);
    CardMenu::instance->CloseCard();
    SoundManager::instance->PlayEquipSound();
}

}  // namespace

REGISTER_COMPONENT(EquipmentSlot);

// The object's id is the name of its slot.
Item::SlotType EquipmentSlot::ReadSlotType() const {
    const auto name = std::ranges::find(Item::kSlotNames, object.Id());
    if (name == Item::kSlotNames.end()) object.Fail("the id of an equipment slot must name a slot");
    // The position of the name is the value of the enum, so the names and the enum must keep the
    // same order.
    return static_cast<Item::SlotType>(name - Item::kSlotNames.begin());
}

void EquipmentSlot::Awake() {
    Widget<Button>().OnClick(this, &EquipmentSlot::HandleButton);
    enchantButton.OnClick(this, &EquipmentSlot::HandleEnchantButton);
}

void EquipmentSlot::UpdateView() {
    const PlayerManager& manager = *PlayerManager::instance;
    UpdateEnchantButton();
    if (const Item* worn = manager.GetItemInSlot(slotType)) {
        ShowFilled(true, SkillsList::GetColor(worn->skill));
        return ShowItemIcon(image, *worn);
    }

    // Reached when no item is worn. For a gear slot, or a pet slot without a pet, the sprite is
    // empty and the placeholder is chosen below.
    const Sprite pet = slotType == Item::SlotType::Pet ? PlayerManager::GetActivePetSkin(manager.player) : Sprite();
    ShowFilled(bool(pet), NamedColor("main"));
    // Sprite, colour and outline are all set, so that nothing of a piece just taken off stays on
    // the image.
    image.SetSprite(pet ? pet : placeholderSprite);
    image.SetColor(pet ? Color::White() : placeholderColor);
    image.SetOutline(Color::Clear());
}

void EquipmentSlot::ShowFilled(bool filled, Color colour) {
    object.SetBackground(filled ? Lerp(NamedColor("well"), colour, kFilledColorShare) : emptyBackground);
    object.SetBorder(filled ? Lerp(NamedColor("well"), colour, kFilledRimShare) : Color::Clear());
}

void EquipmentSlot::UpdateEnchantButton() {
    const PlayerManager& manager = *PlayerManager::instance;
    const Enchant* enchant = manager.GetAppliedEnchant(slotType);
    // Visible when there is an enchant to remove, or when one could be added, which needs both a
    // worn piece and an enchant for this slot.
    enchantButton.SetActive(enchant || (manager.GetItemInSlot(slotType) && manager.HasEnchantForSlot(slotType)));
    enchantImage.SetSprite(enchant ? enchant->enchantSprite : Sprite());
    if (enchant) enchantImage.SetColor(enchant->color);
    enchantOffer.SetActive(!enchant);
}

void EquipmentSlot::HandleButton() {
    const PlayerManager& manager = *PlayerManager::instance;
    const bool forPet = slotType == Item::SlotType::Pet;
    // The pet is named in the record's activePet, so its slot is not tested through the worn
    // items.
    const bool filled = forPet ? !manager.player.activePet.empty() : manager.GetItemInSlot(slotType) != nullptr;
    if (filled) return CardMenu::instance->ShowEquipmentDetails(slotType);
    if (forPet) return PetMenu::instance->ShowMenu();
    MainWindow::instance->ActivateContentPane(MainWindow::kArmory, true);
}

void EquipmentSlot::HandleEnchantButton() {
    const PlayerManager& manager = *PlayerManager::instance;
    const Enchant* enchant = manager.GetAppliedEnchant(slotType);
    // During a fight the button neither adds nor removes an enchant.
    if (manager.inCombat) return;
    if (!enchant) return EnchantApplicationMenu::instance->ShowMenu(slotType);
    // The callback carries a copy of the slot type, so it does not depend on this object when the
    // answer comes.
    ConfirmationPrompt::instance->ShowDecision(
        fmt::format("Are you sure you want to remove {} (Rank {}) from this piece of gear?", enchant->enchantName,
                    enchant->GetRank()),
        [slot = slotType] { PlayerManager::instance->RemoveEnchant(slot); });
}

void EquipmentSlot::UnequipItem(Item::SlotType slot) {
    if (!PlayerManager::instance->GetAppliedEnchant(slot)) return TakeOff(slot);
    ConfirmationPrompt::instance->ShowDecision(
        "Removing this piece of gear will also remove the applied enchant. Are you sure you want to do this?",
        [slot] { TakeOff(slot); });
}

}  // namespace tarnwick
