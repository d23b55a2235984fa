/*
 * Shows the chosen food on a button and eats it on a press. The view and the press each look the
 * food up anew through ChosenFood, so neither keeps a pointer that a new choice would make stale.
 */
#include "game/hero/items/FoodQuickSlot.h"

#include "game/core/content/ItemDatabase.h"
#include "game/core/player/PlayerManager.h"
#include "game/ui/feedback/HoldButton.h"
#include "game/ui/prompts/InformationPrompt.h"

namespace tarnwick {
namespace {

const Item* ChosenFood() {
    const Item* item = ItemDatabase::instance->GetItemById(PlayerManager::instance->player.quickSlotFood);
    // Null when the stored id names no item, or names one that is not eaten; callers treat both as
    // an empty slot.
    return item && item->consumptionType == Item::ConsumptionType::Eat ? item : nullptr;
}

}  // namespace

REGISTER_COMPONENT(FoodQuickSlot);

void FoodQuickSlot::Awake() { button.OnClick(this, &FoodQuickSlot::UseQuickSlotFood); }

void FoodQuickSlot::UpdateView() {
    const Item* food = ChosenFood();
    // The placeholder was read from the icon when the component was built, before any food could
    // replace it.
    icon.SetSprite(food ? food->sprite : quickSlotPlaceholderImage);
    icon.SetColor(food ? food->color : quickSlotPlaceholderColor);
    button.Get<HoldButton>()->holdAction = food != nullptr;
}

void FoodQuickSlot::UseQuickSlotFood() {
    // Comes first, so that during combat an empty slot gives no message either.
    if (PlayerManager::instance->inCombat) return;
    if (const Item* food = ChosenFood()) return food->EatItem();
    InformationPrompt::instance->ShowMessage(
        "Add a type of food here to use it quickly before jumping back into battle.");
}

}  // namespace tarnwick
