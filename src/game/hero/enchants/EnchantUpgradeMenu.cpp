/*
 * Shows one enchant with what its next rank brings and costs, and carries out the upgrade.
 * ShowMenu sets `enchant`, on which the other steps rely, before it fills the menu. The button
 * asks through UpgradeEnchantCheck; UpgradeEnchant then takes the materials, raises the rank,
 * refreshes the three enchant menus and announces the result.
 */
#include "game/hero/enchants/EnchantUpgradeMenu.h"

#include <fmt/core.h>

#include "game/core/content/Enchant.h"
#include "game/core/content/Formulas.h"
#include "game/core/player/PlayerManager.h"
#include "game/hero/RankStars.h"
#include "game/hero/enchants/EnchantApplicationMenu.h"
#include "game/hero/enchants/EnchantMenu.h"
#include "game/hero/items/ItemObject.h"
#include "game/ui/feedback/Formatter.h"
#include "game/ui/prompts/ConfirmationPrompt.h"
#include "game/ui/prompts/InformationPrompt.h"
#include "game/ui/sound/SoundManager.h"
#include "game/ui/windows/InterfaceManager.h"

namespace tarnwick {
namespace {

std::string RankedName(const Enchant& enchant, int rank) {
    return fmt::format("{} (Rank {})", enchant.enchantName, rank);
}

}  // namespace

REGISTER_COMPONENT(EnchantUpgradeMenu);

void EnchantUpgradeMenu::Awake() {
    Widget<Button>("closeButton").OnClick(this, [this] { CloseMenu(true); });
    upgradeButton.OnClick(this, &EnchantUpgradeMenu::UpgradeEnchantCheck);
}

void EnchantUpgradeMenu::ShowMenu(const Enchant& shown) {
    // Keeps a pointer and no copy, so the menu sees the new rank after an upgrade, and the enchant
    // must outlive its use here.
    enchant = &shown;
    UpdateMenu();
    object.SetActive(true);
    SoundManager::instance->PlayButtonSound();
}

void EnchantUpgradeMenu::CloseMenu(bool sound) {
    // AnnounceRank has the menu closed without this sound.
    if (sound) SoundManager::instance->PlayMenuCloseSound();
    object.SetActive(false);
}

void EnchantUpgradeMenu::UpdateMenu() {
    const int rank = enchant->GetRank();
    enchantIconImage.SetSprite(enchant->enchantSprite);
    enchantIconImage.SetColor(enchant->color);
    Widget<RankStars>().SetRank(rank);
    upgradeButton.SetInteractable(enchant->CanUpgrade());
    requiredItemsObject.SetActive(!enchant->IsMaxed());
    if (enchant->IsMaxed()) {
        upgradeButton.SetText("Maxed");
        enchantNameText.SetText(RankedName(*enchant, rank));
        enchantDescText.SetText(enchant->GetDescription(rank, enchantDescText.GetColor()));
        // A maxed enchant has no next rank, so neither the preview nor the materials are worked
        // out.
        return;
    }
    // Rank 0 gives "Unlock" and a name ending in "(Rank 1)"; rank 2, if not the last, gives
    // "Upgrade" and "(Rank 3)".
    upgradeButton.SetText(rank == 0 ? "Unlock" : "Upgrade");
    enchantNameText.SetText("New: " + RankedName(*enchant, rank + 1));
    enchantDescText.SetText(enchant->GetDescription(rank + 1, InterfaceManager::uiGreen));
    ListMaterials();
}

void EnchantUpgradeMenu::ListMaterials() {
    enchantRequiredItems.DestroyChildren();
    for (const Item* material : enchant->enchantRequiredMaterials) {
        const double held = PlayerManager::instance->GetItemCount(*material);
        const double needed = enchant->GetMaterialAmountToUpgrade(*material);
        // Holding exactly the needed amount counts as enough and is painted green.
        const auto paint = held >= needed ? Formulas::GetColoredTextGreen : Formulas::GetColoredTextRed;
        ItemObject& tile = Instantiate<ItemObject>("ItemTile", enchantRequiredItems);
        tile.SetItem(*material, paint(Formatter::FormatNumber(held)) + "/" + Formatter::FormatNumber(needed));
        tile.showSellButtons = tile.showUseButton = false;
    }
}

void EnchantUpgradeMenu::UpgradeEnchantCheck() {
    // The rank only decides the wording here; whether the upgrade is possible is tested after the
    // answer.
    const int rank = enchant->GetRank();
    const std::string step = rank == 0 ? "unlock " + RankedName(*enchant, 1)
                                       : fmt::format("upgrade {} to rank {}", enchant->enchantName, rank + 1);
    ConfirmationPrompt::instance->ShowDecision(fmt::format("Are you sure you want to {}?", step),
                                               Bind(&EnchantUpgradeMenu::UpgradeEnchant));
}

void EnchantUpgradeMenu::UpgradeEnchant() {
    // Tested at the answer, because the materials held may have changed while the question was
    // open.
    if (!enchant->CanUpgrade()) return;
    PlayerManager& manager = *PlayerManager::instance;
    for (const Item* material : enchant->enchantRequiredMaterials) {
        // Taken before UpgradeEnchant raises the rank, so that the amounts are asked for at the
        // same rank as in ListMaterials.
        manager.RemoveItem(*material, enchant->GetMaterialAmountToUpgrade(*material));
    }
    manager.UpgradeEnchant(*enchant);

    UpdateMenu();
    EnchantApplicationMenu::instance->UpdateMenu();
    EnchantMenu::instance->UpdateMenu();
    SoundManager::instance->PlayUpgradeEnchantSound();
    AnnounceRank();
}

void EnchantUpgradeMenu::AnnounceRank() {
    const std::string message = fmt::format("You have unlocked {}!", RankedName(*enchant, enchant->GetRank()));
    // The rank has already risen here, so 1 means a first unlock, which adds the hint about gear
    // and passes a callback that closes this menu.
    if (enchant->GetRank() > 1) return InformationPrompt::instance->ShowMessage(message, false);
    InformationPrompt::instance->ShowMessage(message + " You can now apply it to gear in the Hero interface!",
                                             Action(Bind([this] { CloseMenu(false); })), false, "Okay", true);
}

}  // namespace tarnwick
