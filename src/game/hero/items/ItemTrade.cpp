/*
 * Turns items into gold or dust and shows the gain at the button that was used. Selling and
 * scrapping both pass CanPartWith before anything is taken, so an amount that is no longer held
 * changes nothing.
 */
#include "game/core/content/ItemDatabase.h"
#include "game/core/player/PlayerManager.h"
#include "game/ui/feedback/Formatter.h"
#include "game/ui/feedback/LootFloatingText.h"
#include "game/ui/prompts/ConfirmationPrompt.h"
#include "game/ui/sound/SoundManager.h"

namespace tarnwick {
namespace {

// Asked at the moment of paying: a node may have used the items up while a question was open.
bool CanPartWith(const Item& item, double amount) {
    return amount > 0 && PlayerManager::instance->GetItemCount(item) >= amount;
}

void ShowProceeds(double amount, const Item& currency, Object& button) {
    LootFloatingText::Spawn(button, Formatter::FormatNumber(amount), currency);
    SoundManager::instance->PlaySellItemSound();
}

void ScrapItem(const Item& item, double amount, Object& button) {
    if (!CanPartWith(item, amount)) return;
    const Item& dust = *ItemDatabase::instance->grayDust;
    const double gained = item.GetScrapAmount(amount);
    PlayerManager::instance->RemoveItem(item, amount);
    PlayerManager::instance->AddItem(dust, gained);
    ShowProceeds(gained, dust, button);
}

}  // namespace

void Item::SellItem(double amount, Object& button) const {
    // Checked here as well as in the other overload, so that a refused sale shows no gain of 0 and
    // plays no sound.
    if (CanPartWith(*this, amount)) ShowProceeds(SellItem(amount), *ItemDatabase::instance->gold, button);
}

double Item::SellItem(double amount) const {
    if (!CanPartWith(*this, amount)) return 0;
    PlayerManager& manager = *PlayerManager::instance;
    manager.SellItem(*this, amount, *ItemDatabase::instance->gold);
    return manager.GetSaleValue(*this, amount);
}

void Item::ScrapItemCheck(double amount, Object& button) const {
    // Pieces without upgrades go at once; upgraded ones need a confirmation.
    if (upgradeLevel <= 0) return ScrapItem(*this, amount, button);
    // The button may be gone when the answer comes, so it is held weakly, and without it nothing
    // is scrapped. ScrapItem checks the count again at that time.
    const auto scrap = [this, amount, origin = Weak(button)] {
        if (origin) ScrapItem(*this, amount, *origin);
    };
    ConfirmationPrompt::instance->ShowDecision("Are you sure you want to scrap this item for dust?", scrap);
}

double Item::GetScrapAmount(double amount) const {
    if (consumptionType != ConsumptionType::Equip) return 0;
    // Two pieces of tier 3 at upgrade level 1 give 3 * 2 * 2 = 12 dust, and the talent bonus is
    // worked out from that 12.
    const double dust = itemTier * amount * (upgradeLevel + 1);
    return dust + PlayerManager::instance->GetTalentBonus(Talent::ScrapDust, dust);
}

}  // namespace tarnwick
