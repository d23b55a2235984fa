/*
 * Lists the player's items as tiles in sections and sells them in bulk, either the junk or
 * everything but the favorites. Awake has the derived window build its sections and then wires the
 * toggles and buttons; after that, UpdateView refreshes the sections and, at intervals, the totals
 * on the sell buttons. Totals and sales both start from GetLots, which walks the tiles and leaves
 * out the amount to keep. That amount comes from an index in the player's record, which
 * UpdateKeepToggles has to read before the lots are worked out.
 */
#include "game/hero/items/ItemMenu.h"

#include "game/core/content/ItemDatabase.h"
#include "game/core/player/PlayerManager.h"
#include "game/hero/items/InventorySection.h"
#include "game/hero/items/ItemObject.h"
#include "game/ui/feedback/Formatter.h"
#include "game/ui/feedback/LootFloatingText.h"
#include "game/ui/prompts/ConfirmationPrompt.h"
#include "game/ui/prompts/InformationPrompt.h"
#include "game/ui/sound/SoundManager.h"

namespace tarnwick {
namespace {

constexpr double kTotalsInterval = 0.25;

}  // namespace

void ItemMenu::Awake() {
    // Toggles and amounts are paired by position: the toggle at index 2 shows and selects the
    // amount at index 2.
    if (keepAmounts.size() != keepToggles.size()) object.Fail("there must be one keep amount for each keep toggle");
    BuildSections();
    for (int index = 0; index < std::ssize(keepToggles); ++index) {
        keepToggles[index]->SetText(Formatter::FormatNumber(keepAmounts[index]));
        // Reacts to a toggle that goes on; one that goes off saves nothing.
        keepToggles[index]->OnChange(this, [this, index](bool on) {
            if (on) SetKeepAmount(index);
        });
    }
    sellAllJunkButton.OnClick(this, &ItemMenu::SellAllJunk);
    sellAllButton.OnClick(this, &ItemMenu::SellAllItemsCheck);
    Widget<Button>("infoButton").OnClick(this, [this] { InformationPrompt::instance->ShowMessage(info); });
}

InventorySection& ItemMenu::AddSection() {
    return *sections.emplace_back(&Instantiate<InventorySection>("InventorySection", contentPane));
}

ItemObject* ItemMenu::GetItemObject(const Item& item) const {
    for (const InventorySection* section : sections) {
        for (ItemObject* tile : section->GetItemObjects()) {
            if (tile->GetItem() == &item) return tile;
        }
    }
    return nullptr;
}

void ItemMenu::UpdateView() {
    for (InventorySection* section : sections) section->Refresh();
    sellAllJunkButton.SetInteractable(PlayerManager::instance->HasJunk());
    if (Time::RealNow() >= totalsDue) UpdateMenu();
}

void ItemMenu::UpdateMenu() {
    // Counts from the latest update, whoever asked for it, so a sale or a new choice also puts off
    // the timed one.
    totalsDue = Time::RealNow() + kTotalsInterval;
    // Has to come before the totals, which go by the keepAmount that it sets.
    UpdateKeepToggles();
    sellAllJunkButton.SetText("Sell Junk: " + Formatter::FormatNumber(GetTotalGold(Sale::Junk)));
    sellAllButton.SetText("Sell All: " + Formatter::FormatNumber(GetTotalGold(Sale::AllButFavorites)));
}

void ItemMenu::UpdateKeepToggles() {
    // A reference into the player's record, so a mended index is written there too. With four
    // amounts, a stored 7 or -1 becomes 3, the last one.
    int& index = PlayerManager::instance->player.*savedChoice;
    const int last = static_cast<int>(keepAmounts.size()) - 1;
    if (index < 0 || index > last) index = last;
    keepAmount = keepAmounts[index];
    // Silent, because the change handler would call SetKeepAmount, which comes back here through
    // UpdateMenu and plays a sound.
    keepToggles[index]->SetOnWithoutNotify(true);
}

void ItemMenu::SetKeepAmount(int index) {
    PlayerManager::instance->player.*savedChoice = index;
    UpdateMenu();
    SoundManager::instance->PlayButtonSound();
}

void ItemMenu::SellAllItemsCheck() {
    if (!PlayerManager::instance->player.introductionFinished) return;
    ConfirmationPrompt::instance->ShowDecision(
        "Are you sure you want to sell all items in your inventory? Favorite items will not be sold.",
        Bind(&ItemMenu::SellAllItems));
}

void ItemMenu::Sell(Sale sale, Button& button) {
    double gold = 0;
    // The lots are complete before the first sale, so selling does not disturb the walk over the
    // tiles. SellItem returns 0 for a lot that it refuses, which then adds nothing to the sum
    // shown.
    for (const auto& [item, amount] : GetLots(sale)) gold += item->SellItem(amount);
    LootFloatingText::Spawn(button, Formatter::FormatNumber(gold), *ItemDatabase::instance->gold);
    SoundManager::instance->PlaySellItemSound();
    UpdateMenu();
}

std::vector<std::pair<const Item*, double>> ItemMenu::GetLots(Sale sale) const {
    const PlayerManager& manager = *PlayerManager::instance;
    std::vector<std::pair<const Item*, double>> lots;
    for (const InventorySection* section : sections) {
        for (const ItemObject* tile : section->GetItemObjects()) {
            const Item& item = *tile->GetItem();
            // With 25 held and 10 to keep, 15 are spare; with 10 or fewer held the item is
            // skipped.
            const double spare = manager.GetItemCount(item) - keepAmount;
            if (spare <= 0 || item.permanent || !item.sellable) continue;
            // The junk sale goes by the junk mark alone; the favorite mark is asked about in the
            // other sale.
            if (sale == Sale::Junk ? manager.GetItemJunk(item) : !manager.GetItemFavorite(item))
                lots.emplace_back(&item, spare);
        }
    }
    return lots;
}

double ItemMenu::GetTotalGold(Sale sale) const {
    double gold = 0;
    for (const auto& [item, amount] : GetLots(sale)) gold += PlayerManager::instance->GetSaleValue(*item, amount);
    return gold;
}

REGISTER_COMPONENT(InventoryMenu);

// The record's field holds a position in keepAmounts, not an amount. The armory has a field of its
// own, so a choice made in one window leaves the other as it was.
InventoryMenu::InventoryMenu() : ItemMenu(&Player::keepResourcesAmount) {}

void InventoryMenu::BuildSections() {
    // The section for no skill comes first, and Slayer gets no section.
    AddSection().ListSkill(SkillsList::Skills::None);
    for (const SkillsList::Skills skill : SkillsList::kAllSkills) {
        if (skill != SkillsList::Skills::Slayer) AddSection().ListSkill(skill);
    }
}

REGISTER_COMPONENT(ArmoryMenu);

ArmoryMenu::ArmoryMenu() : ItemMenu(&Player::keepGearAmount) {}

void ArmoryMenu::BuildSections() {
    using enum Item::SlotType;
    // Sections are added in this order. A slot type left out of the list gets no section, so this
    // window neither shows nor sells its items.
    constexpr Item::SlotType kSlotOrder[] = {MeleeWeapon, RangeWeapon,   MagicWeapon, MagicArmor,    MagicArmorTwo,
                                             MeleeArmor,  MeleeArmorTwo, RangeArmor,  RangeArmorTwo, Cape};
    for (const Item::SlotType slot : kSlotOrder) AddSection().ListSlot(slot);
}

}  // namespace tarnwick
