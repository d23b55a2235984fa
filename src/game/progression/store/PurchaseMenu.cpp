/*
 * Shows one pending purchase and carries it out when the player confirms. Each public method for a
 * kind of goods turns it into a Purchase, whose buy action both pays and grants, and Show stores
 * that and fills the window from it. ConfirmPurchase checks the balance again, runs the action and
 * closes the window, which clears the pending purchase. A new kind of goods therefore needs only
 * its own Purchase.
 */
#include "game/progression/store/PurchaseMenu.h"

#include <fmt/core.h>

#include "game/core/content/Formulas.h"
#include "game/core/content/ItemDatabase.h"
#include "game/core/content/StageDatabase.h"
#include "game/core/player/PlayerManager.h"
#include "game/progression/store/StoreUpgrade.h"
#include "game/social/guild/GuildManager.h"
#include "game/ui/feedback/Formatter.h"
#include "game/ui/feedback/ItemIcon.h"
#include "game/ui/sound/SoundManager.h"

namespace tarnwick {
namespace {

// Does not check the balance itself. The actions that call it run from ConfirmPurchase, directly
// after CanAfford.
void Pay(const Item& currency, double cost) {
    PlayerManager::instance->RemoveItem(currency, cost);
    SoundManager::instance->PlayPurchaseItemSound();
}

void UnlockAutoTapper(const Stage& stage) {
    const std::string key = PlayerManager::StageKey(stage.stageId);
    PlayerManager::instance->UnlockAuto(key);
    PlayerManager::instance->SetAutos(key, true);
}

}  // namespace

REGISTER_COMPONENT(PurchaseMenu);

void PurchaseMenu::Awake() {
    Widget<Button>("closeButton").OnClick(this, [this] { CloseInterface(false); });
    purchaseButton.OnClick(this, &PurchaseMenu::ConfirmPurchase);
}

void PurchaseMenu::ShowShopItemPurchase(const ShopItem& item) {
    // An upgrade tells here too what it does now and what it will do.
    const StoreUpgrade* upgrade = StoreUpgrade::Of(item);
    // The action holds its own copy of the offer, so a later change to the caller's item does not
    // alter what was shown here. The null button means that no floating text is spawned.
    Show({.title = item.GetTitle(),
          .description = item.GetDescription() + (upgrade ? upgrade->DescribeEffect() : ""),
          .icon = item.itemPurchase ? item.itemPurchase->sprite : item.sprite,
          .iconColor = item.itemPurchase ? item.itemPurchase->color : Color::White(),
          .currency = item.currency,
          .cost = item.price,
          .buy = [item] { item.PurchaseItem(nullptr); }});
}

void PurchaseMenu::ShowAutoPurchase(const Stage& stage) {
    const double cost = stage.autoTapperPrice;
    const Item* platinum = ItemDatabase::instance->platinum;
    // Price and currency are copied into the action, but the stage is held by reference and has to
    // outlive the pending purchase.
    Show({.title = stage.stageName + " Auto-Tapper",
          .description = fmt::format("Auto taps Slayer tasks in the {}.", stage.stageName),
          .icon = Sprite::Find("Icons/click"),
          .currency = platinum,
          .cost = cost,
          .buy = [=, &stage] {
              Pay(*platinum, cost);
              UnlockAutoTapper(stage);
          }});
}

void PurchaseMenu::ShowTalentPurchase(const Talent& talent) {
    const Item* prisms = ItemDatabase::instance->talentPrism;
    const double cost = talent.GetPrice();
    // The rank and requirement are judged once, when the window opens. On confirmation only the
    // balance is checked again.
    Show({.title = fmt::format("{}: {}", Talent::kTreeNames[static_cast<int>(talent.tree)], talent.name),
          .description = talent.description,
          .icon = talent.sprite,
          .currency = prisms,
          .cost = cost,
          .allowed = talent.CanPurchase() && PlayerManager::instance->GetTalentRank(talent.id) < talent.maxRank,
          .buy = [=, &talent] {
              Pay(*prisms, cost);
              PlayerManager::instance->AddTalent(talent.id);
          }});
}

void PurchaseMenu::ShowTalentPurchase(const GuildTalent& talent) {
    GuildManager& guilds = *GuildManager::instance;
    const std::string lock =
        Formulas::GetColoredTextRed(fmt::format("Requires {} points spent.\n\n", talent.requiredPoints));
    // No currency is named, so CanAfford lets this through and the price is weighed against the
    // unspent guild points in allowed. A plain member of the guild can read the window but not
    // buy.
    Show({.title = talent.name,
          .description = talent.CanPurchase() ? talent.description : lock + talent.description,
          .icon = talent.sprite,
          .cost = static_cast<double>(talent.GetPrice()),
          .allowed = talent.GetPrice() <= guilds.GetUnspentTalentPoints() && talent.CanPurchase() &&
                     guilds.GetTalentRank(talent.id) < talent.maxRank &&
                     guilds.GetLocalMemberRole() != GuildMember::Role::Member,
          .buy = [&] {
              guilds.IncreaseGuildTalentRank(talent);
              SoundManager::instance->PlayPurchaseItemSound();
          }});
    // Show leaves the currency image alone when there is no currency. Without these lines the icon
    // of an earlier purchase would remain.
    currencyImage.SetSprite(guilds.guildTalentIcon);
    currencyImage.SetColor(NamedColor("yellow"));
}

void PurchaseMenu::Show(Purchase purchase) {
    // The argument has been moved from after this, so the lines below read from pending.
    pending = std::move(purchase);
    titleText.SetText(pending.title);
    descriptionText.SetText(pending.description);
    iconImage.SetSprite(pending.icon);
    iconImage.SetColor(pending.iconColor);
    if (pending.currency) ShowItemIcon(currencyImage, *pending.currency);
    purchaseButton.SetText(Formatter::FormatNumber(pending.cost));
    purchaseButton.SetInteractable(pending.allowed && CanAfford());
    object.SetActive(true);
}

bool PurchaseMenu::CanAfford() const {
    return !pending.currency || PlayerManager::instance->GetItemCount(*pending.currency) >= pending.cost;
}

void PurchaseMenu::ConfirmPurchase() {
    // The balance may have fallen since Show enabled the button.
    if (!CanAfford()) return;
    pending.buy();
    // Must follow the action, because closing resets pending and would destroy the action before
    // it ran.
    CloseInterface(true);
}

void PurchaseMenu::CloseInterface(bool purchaseSuccessful) {
    object.SetActive(false);
    pending = {};
    if (!purchaseSuccessful) SoundManager::instance->PlayMenuCloseSound();
}

}  // namespace tarnwick
