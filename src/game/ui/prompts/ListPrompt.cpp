/*
 * Builds a list of required items with one button per item, coloured by whether the player holds
 * enough. ShowMessage fills the rows and opens the dialog, and ClosePrompt hides it and destroys
 * them. The counts are taken once, when the rows are made.
 */
#include "game/ui/prompts/ListPrompt.h"

#include <fmt/core.h>

#include "base/Strings.h"
#include "game/core/player/PlayerManager.h"
#include "game/hero/items/CardMenu.h"
#include "game/ui/feedback/Formatter.h"
#include "game/ui/feedback/ItemIcon.h"
#include "game/ui/sound/SoundManager.h"
#include "game/ui/windows/InterfaceManager.h"

namespace tarnwick {

REGISTER_COMPONENT(ListPrompt);

void ListPrompt::Awake() { Widget<Button>("okayButton").OnClick(this, &ListPrompt::ClosePrompt); }

void ListPrompt::ShowMessage(const std::string& message, const std::vector<ListPromptElement>& elements,
                             bool includeGear) {
    // A list asked for while one is open is dropped, not queued, so its rows cannot mix with those
    // on show.
    if (object.IsActive()) return;
    messageText.SetText(Trim(message));
    for (const ListPromptElement& element : elements) AddRow(element, includeGear);
    Widget<Scroll>().ScrollToTop();
    object.SetActive(true);
    SoundManager::instance->PlayButtonSound();
}

void ListPrompt::AddRow(const ListPromptElement& element, bool includeGear) {
    const PlayerManager& manager = *PlayerManager::instance;
    const Item& item = *element.displayItem;
    const double held = includeGear ? manager.GetItemCountIncludeGear(item) : manager.GetItemCount(item);

    Button& row = Instantiate<Button>("ListPromptRow", rows);
    row.SetId(item.name);
    // Exactly enough counts as enough: with 5 needed, 5 held is green and 4 is red.
    row.SetBackground(held >= element.amount ? InterfaceManager::uiGreen : InterfaceManager::uiRed);
    row.SetText(fmt::format("{} (x{})", item.name, Formatter::FormatNumber(element.amount)));
    ShowItemIcon(row.Widget<Image>("icon"), item);
    // The tap may open a different item from the one displayed. Its pointer is copied, because the
    // element belongs to the caller's list.
    row.OnClick(this, [this, target = element.interactItem] {
        ClosePrompt();
        CardMenu::instance->ShowItemCard(*target, true, true);
    });
}

void ListPrompt::ClosePrompt() {
    object.SetActive(false);
    // Without this the next list would be added below the old rows.
    rows.DestroyChildren();
    SoundManager::instance->PlayMenuCloseSound();
}

}  // namespace tarnwick
