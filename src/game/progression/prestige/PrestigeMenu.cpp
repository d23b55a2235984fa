/*
 * Shows the player what a prestige would do and, once confirmed, hands it to PrestigeManager. Open
 * builds the three item lists, which then do not follow changes while the window is up; UpdateView
 * refreshes the buttons, yields and level text instead. A press goes through PrestigeButton, which
 * refuses in combat, to PromptForPrestige, which fixes the multiplier, the payment and the pearl
 * count and passes them on if the player agrees. The reset itself closes the window.
 */
#include "game/progression/prestige/PrestigeMenu.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "base/Numbers.h"
#include "game/core/content/Formulas.h"
#include "game/core/content/ItemDatabase.h"
#include "game/core/player/PlayerManager.h"
#include "game/core/startup/GameManager.h"
#include "game/hero/items/ItemObject.h"
#include "game/progression/prestige/PrestigeManager.h"
#include "game/ui/feedback/Formatter.h"
#include "game/ui/feedback/ItemIcon.h"
#include "game/ui/prompts/ConfirmationPrompt.h"
#include "game/ui/prompts/InformationPrompt.h"
#include "game/ui/sound/SoundManager.h"

namespace tarnwick {
namespace {

using Formatter::FormatNumber;

// Fills one of the window's lists with the items held or worn that pass the test.
void FillList(Object& list, bool (*belongs)(const Item&)) {
    // Works on a copy, because erasing and sorting must not disturb the database's own order,
    // which DropItems follows when it rebuilds the inventory.
    std::vector<const Item*> items = ItemDatabase::instance->itemList;
    std::erase_if(items, [&](const Item* item) {
        return PlayerManager::instance->GetItemCountIncludeGear(*item) <= 0 || !belongs(*item);
    });
    // Items equal in skill, tier and section keep the order of the database.
    std::ranges::stable_sort(
        items, {}, [](const Item* item) { return std::tuple(item->skill, item->itemTier, item->itemSection); });

    Object& tiles = list.Widget<Object>("tiles");
    tiles.DestroyChildren();
    for (const Item* item : items) {
        ItemObject& tile = Instantiate<ItemObject>("ItemTile", tiles);
        tile.SetItem(*item, "");
        tile.showSellButtons = tile.showUseButton = false;
    }
    list.Widget<Object>("emptyNote").SetActive(items.empty());
}

// An item held back here for its pet medal rarity or its hideInPrestige flag is still kept by the
// reset. It shows up in none of the three lists, since the list of losses takes only items that
// Keeps rejects.
bool IsListedAsKept(const Item& item) {
    return PrestigeManager::Keeps(item) && item.petMedalRarity == PetRarity::None && !item.hideInPrestige;
}

std::string GetQuestion(double pearls) {
    if (PrestigeManager::HasAllPearls()) {
        return "WARNING: Prestiging now will not reward you with any Prestige Pearls. Are you sure you want to "
               "prestige? "
               "You will still gain Hero XP if you are not maxed.";
    }
    const Player& player = PlayerManager::instance->player;
    // Adds the pearls to the hero's experience just as GrantPearls will, then applies the level
    // cap. A hero at level 40 whose new experience is worth level 43 under a cap of 42 is promised
    // 42 - 40 = 2 levels; with no gain the line is left out.
    const double level =
        std::min(Formulas::GetPlayerLevel(player.playerXp + pearls), GameManager::instance->maxPlayerLevel);
    const double gained = level - player.playerLevel;
    return fmt::format("Are you sure you want to prestige? \n\nYou will gain:\n{} Prestige Pearls{}",
                       FormatNumber(pearls), gained > 0 ? fmt::format("\n{} Hero Level(s)", NumberText(gained)) : "");
}

}  // namespace

REGISTER_COMPONENT(PrestigeMenu);

void PrestigeMenu::Awake() {
    Widget<Button>("closeButton").OnClick(this, [this] { Close(true); });
    Widget<Button>("infoButton").OnClick(this, [this] { ShowHelpPrompt(true); });
    Widget<Button>("closeHelpButton").OnClick(this, [this] { ShowHelpPrompt(false); });
    prestigeButton.OnClick(this, [] { PrestigeButton(1); });
    prestigeButtonDouble.OnClick(this, [] { PrestigeButton(2); });
    prestigeButtonTriple.OnClick(this, [] { PrestigeButton(3); });
}

void PrestigeMenu::Open() {
    SpawnItems();
    object.SetActive(true);
    SoundManager::instance->PlayButtonSound();
}

void PrestigeMenu::Close(bool sound) {
    object.SetActive(false);
    if (sound) SoundManager::instance->PlayMenuCloseSound();
}

void PrestigeMenu::SpawnItems() {
    FillList(Widget<Object>("keptItems"), [](const Item& item) { return IsListedAsKept(item) && !item.permanent; });
    FillList(Widget<Object>("permanentItems"), [](const Item& item) { return IsListedAsKept(item) && item.permanent; });
    FillList(Widget<Object>("lostItems"), [](const Item& item) {
        return !PrestigeManager::Keeps(item) && PlayerManager::instance->GetItemCount(item) > 0;
    });
}

void PrestigeMenu::ShowHelpPrompt(bool state) {
    helpPrompt.SetActive(state);
    state ? SoundManager::instance->PlayButtonSound() : SoundManager::instance->PlayMenuCloseSound();
}

void PrestigeMenu::PrestigeButton(int multiplier) {
    if (PlayerManager::instance->inCombat) {
        return InformationPrompt::instance->ShowMessage("You cannot prestige while in combat!");
    }
    // A held token is used in preference to platinum, but only for a double prestige; a triple one
    // is paid in platinum even when a token is there.
    PromptForPrestige(multiplier, multiplier == 2 && PrestigeManager::HasDoubleToken());
}

void PrestigeMenu::PromptForPrestige(int multiplier, bool doubleTokenUsed) {
    const double pearls = PrestigeManager::GetPearlsFromPrestiging(multiplier);
    // Captures by value, because the answer comes after this method has returned. The pearls
    // granted are thus the number quoted in the question.
    ConfirmationPrompt::instance->ShowDecision(
        GetQuestion(pearls), [=] { PrestigeManager::instance->Prestige(multiplier, doubleTokenUsed, pearls); });
}

void PrestigeMenu::UpdateView() {
    // Each dearer way needs the cheaper ones to be open too.
    const bool single = std::floor(PrestigeManager::GetPearlsFromPrestiging(1)) > 0 && PrestigeManager::CanPrestige();
    const bool twice = single && PrestigeManager::CanDouble();
    prestigeButton.SetInteractable(single);
    prestigeButtonDouble.SetInteractable(twice);
    prestigeButtonTriple.SetInteractable(twice && PrestigeManager::CanTriple());
    UpdateYields(PrestigeManager::GetPearlsFromPrestiging(1), PrestigeManager::HasDoubleToken());
    UpdateLevels(PlayerManager::instance->GetTotalLevel(), PlayerManager::instance->player.highestTotalLevel);
}

// Takes the yield of a single prestige and multiplies it for each caption. This agrees with
// GetPearlsFromPrestiging, which also multiplies after rounding: 62 pearls are shown as 62, 124
// and 186. The captions are rebuilt only when the yield or the token has changed.
void PrestigeMenu::UpdateYields(double pearls, bool hasToken) {
    if (!shownYields.To(pearls, hasToken)) return;
    const ItemDatabase& items = *ItemDatabase::instance;
    const auto price = [](int platinum) { return fmt::format("-{} Platinum\n", platinum); };
    const auto caption = [&](Button& button, std::string_view name, const std::string& cost, int multiplier) {
        button.SetText(fmt::format("{}\n{}+{} Pearls", name, cost, FormatNumber(pearls * multiplier)));
    };
    caption(prestigeButton, "Prestige", "", 1);
    caption(prestigeButtonDouble, "Double Prestige", hasToken ? "" : price(PrestigeManager::kCostToDouble), 2);
    caption(prestigeButtonTriple, "Triple Prestige", price(PrestigeManager::kCostToTriple), 3);
    ShowItemIcon(prestigeButtonDouble.Widget<Image>("icon"), hasToken ? *items.doublePrestigeToken : *items.platinum);
}

void PrestigeMenu::UpdateLevels(double total, double highest) {
    if (!shownLevels.To(total, highest)) return;
    // The floor of 1 avoids a division by zero while there is no record yet. A total of 150
    // against a record of 200 gives 0.75, shown as 75%, and passes -0.25 to the colouring; a total
    // above the record gives more than 100%.
    const double ratio = total / std::max(highest, 1.0);
    descriptionText.SetText(fmt::format(
        "Highest Total Level: {}\nCurrent Total Level: {}\nTotal Level Ratio: {}", FormatNumber(highest),
        FormatNumber(total), Formulas::GetColoredTextRYG(NumberText(RoundToEven(ratio * 100)) + "%", ratio - 1)));
}

}  // namespace tarnwick
