/*
 * Runs the selling, scrapping, marking and upgrading controls of the card. BindTradeControls
 * connects them once, and the handlers read the current item and the chosen amount at the moment
 * of the click. A view turns a group on through InitializeSellButtons or OfferUpgrade, after
 * ShowCard has set the item; from then on UpdateView calls the matching update method, so prices
 * and marks follow the player's record.
 */
#include <algorithm>

#include "game/core/content/ItemDatabase.h"
#include "game/core/player/PlayerManager.h"
#include "game/hero/items/CardMenu.h"
#include "game/ui/feedback/Formatter.h"
#include "game/ui/feedback/ItemIcon.h"
#include "game/ui/sound/SoundManager.h"
#include "game/ui/windows/InterfaceManager.h"

namespace tarnwick {
namespace {

void ShowProceeds(Button& button, double amount, const Item& currency) {
    button.Widget<Text>("proceeds").SetText(Formatter::FormatNumber(amount));
    ShowItemIcon(button.Widget<Image>("currency"), currency);
}

}  // namespace

void CardMenu::BindTradeControls() {
    cardSellButton.OnClick(this, [this] {
        item->SellItem(GetActiveSellAmount(), cardSellButton);
        // Once the last one is sold there is nothing left to use, so the main button goes, while
        // the sell group stays.
        if (PlayerManager::instance->GetItemCount(*item) <= 0) cardUseGroup.SetActive(false);
    });
    cardScrapButton.OnClick(this, [this] { item->ScrapItemCheck(GetActiveSellAmount(), cardScrapButton); });
    cardUpgradeButton.OnClick(this, &CardMenu::HandleUpgradeButton);
    Widget<Button>("cardInfoButton").OnClick(this, &CardMenu::HandleInfoButton);

    // Neither mark is told the new state, so these handlers must run only for a change by the
    // player.
    cardJunkToggle.OnChange(this, [this](bool) { PlayerManager::instance->ToggleItemJunk(*item); });
    cardFavoriteToggle.OnChange(this, [this](bool) { PlayerManager::instance->ToggleItemFavorite(*item); });
    cardUpgradeToggle.OnChange(this, [](bool on) { PlayerManager::instance->player.upgradeBaseItems = on; });
    for (Toggle* toggle : {&cardJunkToggle, &cardFavoriteToggle, &cardUpgradeToggle}) {
        // A second listener, for the sound alone. It is heard when a toggle is turned on, not when
        // it is turned off.
        toggle->OnChange(this, [](bool on) {
            if (on) SoundManager::instance->PlayButtonSound();
        });
    }
}

void CardMenu::HandleUpgradeButton() { item->UpgradeItem(GetActiveUpgradeAmount(), upgradeEquipped); }

void CardMenu::HandleInfoButton() { item->ShowUpgradeInfo(GetActiveUpgradeAmount(), upgradeEquipped); }

void CardMenu::InitializeSellButtons() {
    // Returning early leaves the group hidden, as ShowCard set it, and UpdateView then skips it
    // too.
    if (!item->sellable || !PlayerManager::instance->player.introductionFinished) return;
    cardSellGroup.SetActive(true);
    cardScrapButton.SetActive(item->consumptionType == Item::ConsumptionType::Equip);
    UpdateSellButton();
}

// An item at its highest upgrade level gets no upgrade group. The flag is stored because later
// clicks and refreshes must ask about the same piece, worn or held.
void CardMenu::OfferUpgrade(bool equipped) {
    const Player& player = PlayerManager::instance->player;
    if (item->upgradeLevel >= item->maxUpgradeLevel || !player.introductionFinished) return;
    upgradeEquipped = equipped;
    cardUpgradeGroup.SetActive(true);
    cardUpgradeToggle.SetOnWithoutNotify(player.upgradeBaseItems);
    UpdateUpgradeButtons();
}

void CardMenu::UpdateSellButton() {
    const PlayerManager& manager = *PlayerManager::instance;
    const double held = manager.GetItemCount(*item);
    const double amount = GetActiveSellAmount();
    // With 7 held, "1" and "All" can be chosen, but "10" cannot.
    sellAmounts.Offer([&](double minimum) { return held >= minimum; });
    ShowProceeds(cardSellButton, manager.GetSaleValue(*item, amount), *ItemDatabase::instance->gold);
    ShowProceeds(cardScrapButton, item->GetScrapAmount(amount), *ItemDatabase::instance->grayDust);
    // Both tests are needed. With 0 held, "All" gives an amount of 0, which 0 >= 0 would pass;
    // with 7 held and "10" still chosen, 7 >= 10 fails.
    for (Button* button : {&cardSellButton, &cardScrapButton}) button->SetInteractable(held > 0 && held >= amount);
    // This runs again and again while the card is open. With notification, a mere refresh would
    // call the handlers that change the marks.
    cardJunkToggle.SetOnWithoutNotify(manager.GetItemJunk(*item));
    cardFavoriteToggle.SetOnWithoutNotify(manager.GetItemFavorite(*item));
}

void CardMenu::UpdateUpgradeButtons() {
    const double amount = GetActiveUpgradeAmount();
    upgradeAmounts.Offer(
        [this](double minimum) { return minimum == 1 || item->CanUpgradeItem(minimum, upgradeEquipped); });
    cardUpgradeButton.SetText("Upgrade " + Formatter::FormatNumber(amount));
    // Colour alone tells whether the upgrade can be done; the button is not disabled here.
    cardUpgradeButton.SetBackground(item->CanUpgradeItem(amount, upgradeEquipped) ? InterfaceManager::uiMainColor
                                                                                  : InterfaceManager::uiRed);
}

double CardMenu::GetActiveSellAmount() const {
    return sellAmounts.GetAmount(PlayerManager::instance->GetItemCount(*item));
}

double CardMenu::GetActiveUpgradeAmount() const {
    // "All" never falls below one. When the most that can be upgraded is 0, the button reads
    // "Upgrade 1" and is red if that one cannot be done.
    return upgradeAmounts.GetAmount(std::max(1.0, item->GetMaxUpgradeAmount()));
}

}  // namespace tarnwick
