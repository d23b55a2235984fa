/*
 * Lists the enchants that can go on the piece in `slot` and applies the one picked. ShowMenu
 * stores the slot before it fills the list, because UpdateMenu, GetCost and ApplyEnchant all read
 * it. A row's button leads to ApplyEnchantCheck, which asks first if there is a price, and on to
 * ApplyEnchant, which takes the gold, enchants the piece and hides the menu.
 */
#include "game/hero/enchants/EnchantApplicationMenu.h"

#include <fmt/core.h>

#include "base/Numbers.h"
#include "game/core/content/Formulas.h"
#include "game/core/content/ItemDatabase.h"
#include "game/core/player/PlayerManager.h"
#include "game/hero/enchants/EnchantRow.h"
#include "game/hero/enchants/EnchantUpgradeMenu.h"
#include "game/ui/feedback/Formatter.h"
#include "game/ui/prompts/ConfirmationPrompt.h"
#include "game/ui/sound/SoundManager.h"

namespace tarnwick {
namespace {

// "10% (+1.5%) attack": the bonus of the rank, and what the piece adds.
std::string BonusText(const Enchant& enchant, const Item& piece) {
    // Argument 2 is the percent sign or nothing, and follows both numbers.
    return fmt::format("{0}{2} (+{1}{2}) {3}", NumberText(enchant.GetModifier()),
                       NumberText(enchant.GetGearModifier(piece.itemTier)), enchant.enchantPercentageTag ? "%" : "",
                       enchant.enchantBonusTag);
}

}  // namespace

REGISTER_COMPONENT(EnchantApplicationMenu);

void EnchantApplicationMenu::ShowMenu(Item::SlotType slotType) {
    slot = slotType;
    UpdateMenu();
    object.SetActive(true);
    SoundManager::instance->PlayButtonSound();
}

void EnchantApplicationMenu::CloseMenu() {
    SoundManager::instance->PlayMenuCloseSound();
    object.SetActive(false);
}

void EnchantApplicationMenu::UpdateMenu() {
    // The old rows go before the slot is looked at, so an empty slot leaves an empty list.
    rows.DestroyChildren();
    const Item* piece = PlayerManager::instance->GetItemInSlot(slot);
    if (!piece) return;
    for (const Enchant* enchant : ItemDatabase::instance->enchantList) {
        if (PlayerManager::instance->CanApplyEnchant(*enchant, slot)) SpawnEnchant(*enchant, *piece);
    }
}

void EnchantApplicationMenu::SpawnEnchant(const Enchant& enchant, const Item& piece) {
    Object& row = SpawnEnchantRow("EnchantApplicationObject", rows, enchant,
                                  Formulas::GetColoredTextGreen(BonusText(enchant, piece)));
    const double cost = GetCost(enchant);
    row.Widget<Text>("priceText").SetText(cost > 0 ? Formatter::FormatNumber(cost) : "Free");
    // The handlers keep a reference to the enchant and no copy, so it must outlive the row.
    row.Widget<Button>("infoButton").OnClick(this, [&enchant] { EnchantUpgradeMenu::instance->ShowMenu(enchant); });

    Button& button = row.Widget<Button>("enchantButton");
    button.OnClick(this, [this, &enchant] { ApplyEnchantCheck(enchant); });
    button.SetInteractable(PlayerManager::instance->GetItemCount(*ItemDatabase::instance->gold) >= cost);
}

double EnchantApplicationMenu::GetCost(const Enchant& enchant) const {
    // Worked out from the piece worn at the moment of the call. The price on the row, in the
    // question and at payment are separate calculations.
    return enchant.GetCostToApply(PlayerManager::instance->GetItemInSlot(slot));
}

void EnchantApplicationMenu::ApplyEnchantCheck(const Enchant& enchant) {
    const double cost = GetCost(enchant);
    if (cost <= 0) return ApplyEnchant(enchant);
    ConfirmationPrompt::instance->ShowDecision(
        fmt::format("Are you sure you want to apply this enchant for {} Gold?", Formatter::FormatNumber(cost)),
        Bind([this, &enchant] { ApplyEnchant(enchant); }));
}

void EnchantApplicationMenu::ApplyEnchant(const Enchant& enchant) {
    PlayerManager& manager = *PlayerManager::instance;
    // If the payment fails, nothing is applied and the menu stays open.
    if (!manager.Pay(*ItemDatabase::instance->gold, GetCost(enchant))) return;
    manager.ApplyEnchant(slot, &enchant);
    SoundManager::instance->PlayEnchantGearSound();
    object.SetActive(false);
}

}  // namespace tarnwick
