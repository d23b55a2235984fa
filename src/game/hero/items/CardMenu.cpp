/*
 * Fills the one shared card with an item, a worn piece or a stage, and runs whatever its main
 * button currently stands for. A view first goes through ShowCard, which hides the optional
 * groups, and then turns on those it offers, so no control of the view before is left behind. The
 * item pointer ties the rest together: ShowCard sets it before the offer methods read it, and
 * UpdateView uses it to keep counts and buttons current. The main button knows only the callable
 * that OfferUse stored last.
 */
#include "game/hero/items/CardMenu.h"

#include <fmt/core.h>

#include "base/Numbers.h"
#include "base/Strings.h"
#include "game/core/content/ItemDatabase.h"
#include "game/core/content/StageDatabase.h"
#include "game/core/player/PlayerManager.h"
#include "game/hero/equipment/EquipmentSlot.h"
#include "game/ui/feedback/Formatter.h"
#include "game/ui/feedback/HoldButton.h"
#include "game/ui/feedback/ItemIcon.h"
#include "game/ui/prompts/InformationPrompt.h"
#include "game/ui/sound/SoundManager.h"

namespace tarnwick {
namespace {

// A stage with this id counts as known without a look at the player's unlocks, so
// ShowStageInformation does not announce it as new.
constexpr std::string_view kGuildBossStageId = "-1";

// The card is short of height, and needs no blank lines to set its few facts apart.
std::string WithoutBlankLines(std::string_view text) {
    std::string packed;
    for (const std::string& line : Split(text, '\n')) {
        // The break is added only once some text has been kept, so "\nA\n\nB" becomes "A\nB", with
        // none at the front.
        if (!line.empty()) packed += (packed.empty() ? "" : "\n") + line;
    }
    return packed;
}

std::string Announcement(const std::string& name) { return fmt::format("New: {}!", name); }

}  // namespace

REGISTER_COMPONENT(CardMenu);

void CardMenu::Awake() {
    Widget<Button>("cardExitButton").OnClick(this, &CardMenu::HandleCloseButton);
    Widget<Button>("cardBackdrop").OnClick(this, &CardMenu::HandleCloseButton);
    cardUseButton.OnClick(this, &CardMenu::HandleUseButton);
    cardQuickSlotToggle.OnChange(this, [this](bool on) {
        // The call is not told the new state, so code that merely shows the current choice must
        // set the toggle without notifying, as ShowItemCard does.
        PlayerManager::instance->ToggleQuickSlotFood(*item);
        if (on) SoundManager::instance->PlayButtonSound();
    });
    BindTradeControls();
}

void CardMenu::ShowItemCard(const Item& shown, bool showSellButtons, bool showUseButton) {
    using Use = Item::ConsumptionType;
    const PlayerManager& manager = *PlayerManager::instance;
    // Has to come first: it hides the controls that are offered below and sets the item that
    // OfferUpgrade and InitializeSellButtons read.
    ShowCard(shown, shown.name, shown.GetDescription());
    if (showUseButton && shown.consumable && manager.GetItemCount(shown) > 0) {
        // For these three kinds the button is set to act on while held; for other kinds one press
        // is one use.
        const bool repeats = Contains(std::array{Use::Use, Use::Eat, Use::Drink}, shown.consumptionType);
        OfferUse(
            shown.GetConsumptionString(), [&shown] { shown.Consume(); }, repeats);
        cardQuickSlotToggle.SetActive(shown.consumptionType == Use::Eat);
        cardQuickSlotToggle.SetOnWithoutNotify(manager.player.quickSlotFood == shown.itemId);
    }
    OfferUpgrade(false);
    if (showSellButtons) InitializeSellButtons();
    SoundManager::instance->PlayButtonSound();
}

void CardMenu::ShowItemCard(const std::string& itemId, bool showSellButtons, bool showUseButton) {
    if (const Item* shown = ItemDatabase::instance->GetItemById(itemId))
        ShowItemCard(*shown, showSellButtons, showUseButton);
}

// An empty slot leaves the card as it was. A worn piece gets no sell controls, and "Unequip" is
// offered only outside combat.
void CardMenu::ShowEquipmentDetails(Item::SlotType slot) {
    if (slot == Item::SlotType::Pet) return ShowActivePet();
    const PlayerManager& manager = *PlayerManager::instance;
    const Item* worn = manager.GetItemInSlot(slot);
    if (!worn) return;
    ShowCard(*worn, worn->name, worn->GetDescription());
    if (!manager.inCombat) OfferUse("Unequip", [slot] { EquipmentSlot::UnequipItem(slot); });
    OfferUpgrade(true);
    SoundManager::instance->PlayButtonSound();
}

// Shows the plain description and offers no controls. The item is set all the same, so its count
// line stays current.
void CardMenu::ShowUnlockedItemCard(const Item& unlocked) {
    ShowCard(unlocked, Announcement(unlocked.name), unlocked.description);
}

void CardMenu::ShowStageInformation(const Stage& stage, const std::string& description) {
    const bool known =
        stage.stageId == kGuildBossStageId || PlayerManager::instance->StageElementUnlocked(stage.stageId);
    // The unlocking view plays its own jingle, so returning here keeps the button sound from being
    // played on top.
    if (!known) return ShowUnlockedStageCard(stage, description);
    ShowCard(stage.stageIcon, stage.stageName, description);
    SoundManager::instance->PlayButtonSound();
}

void CardMenu::ShowUnlockedStageCard(const Stage& stage, const std::string& description) {
    PlayerManager& manager = *PlayerManager::instance;
    // Before the introduction is finished only the card is held back; the jingle and the unlock
    // below still happen.
    if (manager.player.introductionFinished) ShowCard(stage.stageIcon, Announcement(stage.stageName), description);
    SoundManager::instance->PlayUnlockNewItemJingle();
    manager.UnlockSkillElement(PlayerManager::StageKey(stage.stageId));
}

void CardMenu::CloseCard() { object.SetActive(false); }

void CardMenu::ShowCard(Sprite icon, const std::string& name, const std::string& description) {
    // Clearing the item stops UpdateView from writing an earlier item's count over a stage or a
    // pet. The overload for items sets it again, but only after this one has run.
    item = nullptr;
    cardIcon.SetSprite(icon);
    cardIcon.SetColor(Color::White());
    cardIcon.SetOutline(Color::Clear());
    cardSecondaryIcon.SetSprite({});
    cardName.SetText(name);
    cardDescription.SetText(WithoutBlankLines(description));
    for (Object* group : {&cardCountLine, &cardUseGroup, &cardUpgradeGroup, &cardSellGroup}) group->SetActive(false);
    cardQuickSlotToggle.SetActive(false);
    cardChangeSkinButton.SetActive(false);
    object.SetActive(true);
}

void CardMenu::ShowCard(const Item& shown, const std::string& name, const std::string& description) {
    ShowCard(shown.sprite, name, description);
    // Must follow the call above, which resets it to null, and precede UpdateModifier, which reads
    // it.
    item = &shown;
    ShowItemIcon(cardIcon, shown);
    cardSecondaryIcon.SetSprite(shown.secondarySprite);
    cardCountLine.SetActive(true);
    UpdateModifier();
}

void CardMenu::OfferUse(const std::string& caption, Action action, bool repeats) {
    useAction = std::move(action);
    cardUseGroup.SetActive(true);
    cardUseButton.SetText(caption);
    // Set once, when the view opens. HandleUseButton asks again, because combat may begin while
    // the card is up.
    cardUseButton.SetInteractable(!PlayerManager::instance->inCombat);
    cardUseButton.Get<HoldButton>()->holdAction = repeats;
}

void CardMenu::HandleUseButton() {
    // A finger that is still down must not go on using the item once the button has gone or a message covers it.
    if (!cardUseButton.IsShown() || InformationPrompt::instance->IsOpen()) return;
    if (PlayerManager::instance->inCombat) return;
    // A copy, because the action may open another view.
    const Action action = useAction;
    // If the action opens a view that calls OfferUse, useAction is overwritten while the copy is
    // still running.
    action();
}

void CardMenu::HandleCloseButton() {
    SoundManager::instance->PlayMenuCloseSound();
    CloseCard();
}

void CardMenu::UpdateView() {
    if (!item) return;
    UpdateModifier();
    // An inactive group means that the view did not offer it, so its amounts and marks need no
    // refresh.
    if (cardSellGroup.IsActive()) UpdateSellButton();
    if (cardUpgradeGroup.IsActive()) UpdateUpgradeButtons();
}

// Writes the count, then the caps that apply. With 3 held, a unique amount of 5, and a persistent
// amount of 10 of which 4 are gained, the line reads "3 (5) [6]". The last figure is what can
// still be gained, and it stops at 0.
void CardMenu::UpdateModifier() {
    const PlayerManager& manager = *PlayerManager::instance;
    std::string line = Formatter::FormatNumber(manager.GetItemCount(*item));
    if (const double cap = item->GetUniqueAmount(); cap > Item::kNoCap) line += fmt::format(" ({})", NumberText(cap));
    if (const double cap = item->GetPersistentAmount(); cap > Item::kNoCap) {
        line += fmt::format(" [{}]", NumberText(std::max(0.0, cap - manager.GetPersistentItemsGained(*item))));
    }
    if (item->permanent) line += "\n(Permanent)";
    cardModifier.SetText(line);
}

}  // namespace tarnwick
