/*
 * Carries out what a player does with an item, such as eating, drinking, equipping or activating
 * it. Consume picks the action by the consumption type, and the actions here do nothing unless the
 * item is held. Food and drink are used up after their effect has been applied, and a drink that
 * reports no effect is kept. Equipping and making a cape move gear between slot and inventory, so
 * the order of their steps matters.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "base/Numbers.h"
#include "game/activities/combat/BattleArea.h"
#include "game/activities/skilling/ResourceObject.h"
#include "game/core/ObjectManager.h"
#include "game/core/content/Talent.h"
#include "game/core/player/PlayerManager.h"
#include "game/hero/items/CardMenu.h"
#include "game/ui/prompts/ConfirmationPrompt.h"
#include "game/ui/prompts/InformationPrompt.h"
#include "game/ui/sound/SoundManager.h"

namespace tarnwick {
namespace {

bool IsHeld(const Item& item) { return PlayerManager::instance->GetItemCount(item) > 0; }

void Tell(const std::string& message) { InformationPrompt::instance->ShowMessage(message); }

// Gives every skill back a share of its highest level. False, having said why, when there is nothing to give.
bool RestoreLevels(double share) {
    PlayerManager& manager = *PlayerManager::instance;
    if (manager.player.prestiges <= 0) {
        Tell("You cannot drink this until you prestige at least once!");
        return false;
    }
    bool restored = false;
    for (const SkillsList::Skills skill : SkillsList::kAllSkills) {
        // With a highest level of 80 and a share of 0.25 the gain is 20: level 50 goes to 70, and
        // level 70 stops at 80.
        const double level = manager.GetLevel(skill);
        const double highest = manager.GetHighestSkillLevelReached(skill);
        if (level >= highest) continue;
        restored = true;
        // Setting the level that a skill already has would wipe its progress toward the next.
        const double raised = std::min(highest, level + std::floor(highest * share));
        if (raised > level) manager.SetLevel(skill, raised);
    }
    if (!restored) Tell("All of your skills are already at the highest reached level!");
    return restored;
}

// False when the drink had no effect, and so is kept.
bool ApplyDrink(const Item& drink) {
    PlayerManager& manager = *PlayerManager::instance;
    switch (drink.itemType) {
        case Item::ItemType::XpBooster:
        case Item::ItemType::ItemBooster: manager.AddBoost(drink); return true;
        case Item::ItemType::XpGranter:
            for (const SkillsList::Skills skill : SkillsList::kAllSkills) manager.AddExp(skill, drink.GetGrantAmount());
            return true;
        case Item::ItemType::LevelGranter: return RestoreLevels(drink.grantAmount);
        // Other types have no effect as a drink, and false keeps DrinkItem from using them up.
        default: return false;
    }
}

void MakeNextCape() {
    PlayerManager& manager = *PlayerManager::instance;
    const Item* cape = manager.GetNextCape();
    if (!cape) return;
    // Nothing is taken before the requirements are met; until then the player gets the list of
    // them.
    if (!manager.HasRequiredItems(*cape, true)) {
        std::string message = "This cape requires: ";
        for (const auto& [item, count] : cape->requiredItems)
            message += fmt::format("\n{} (x{})", item->name, NumberText(count));
        return Tell(message);
    }

    // Before the cape is held, so that the card offers no "Equip" to a finger that is still down.
    CardMenu::instance->ShowItemCard(*cape, false, true);
    // A worn cape is outside the inventory count. Taking it off first lets RemoveItem reach it if
    // the new cape requires it.
    if (const Item* worn = manager.GetItemInSlot(Item::SlotType::Cape)) manager.UnequipItem(*worn);
    for (const auto& [item, count] : cape->requiredItems) manager.RemoveItem(*item, count);
    manager.AddItem(*cape, 1);
    manager.player.capePursuing = 0;
    SoundManager::instance->PlayCreateItemSound();
}

void LearnRecipe(const Item& recipe) {
    PlayerManager& manager = *PlayerManager::instance;
    // One recipe is used up for one learned item. recipeFor has to be set on an item of this type.
    manager.RemoveItem(recipe, 1);
    manager.AddTemporaryElement(*recipe.recipeFor, 1);
    ResourceObject* node = ObjectManager::instance->GetResourceObject(*recipe.recipeFor);
    // The node is reset right away, unless there is none or a timer still runs for the item.
    if (node && !manager.GetItemTimer(*recipe.recipeFor)) node->ResetObject();
    CardMenu::instance->CloseCard();
    Tell(fmt::format("You learned how to craft a {}!", recipe.recipeFor->name));
    SoundManager::instance->PlayLearnRecipeSound();
}

void Wear(const Item& piece) {
    // Asked again, since the piece may have gone while the enchant question was open. The enchant
    // is removed after this check, so declining the question keeps it.
    if (!IsHeld(piece)) return;
    PlayerManager::instance->RemoveEnchant(piece.slotType);
    PlayerManager::instance->EquipItem(piece);
    CardMenu::instance->CloseCard();
    SoundManager::instance->PlayEquipSound();
}

}  // namespace

void Item::Consume() const {
    // Indexed by the consumption type, in the same order as kCaptions in ItemTexts.cpp. A new type
    // needs an entry at the same place in both.
    constexpr void (Item::*kActions[])()
        const = {&Item::UseItem,      &Item::EatItem,  &Item::DrinkItem,   &Item::EquipItem,
                 &Item::ActivateItem, &Item::OpenItem, &Item::OpenAllItems};
    (this->*kActions[static_cast<int>(consumptionType)])();
}

void Item::UseItem() const {
    if (!IsHeld(*this)) return;
    // The two types below are the ones that this action knows; for others it does nothing.
    if (itemType == ItemType::CapeShard) MakeNextCape();
    if (itemType == ItemType::CapeShardRecipe) LearnRecipe(*this);
}

int Item::GetHealing(int amount) {
    // Saturates, so a large bonus ends at the limit of int instead of overflowing.
    return SaturatingAdd(amount, SaturateToInt(PlayerManager::instance->GetTalentBonus(Talent::FoodHealing, amount)));
}

void Item::EatItem() const {
    PlayerManager& manager = *PlayerManager::instance;
    Player& player = manager.player;
    const int temporaryHp = GetHealing(healthOverhealAmount);
    // Food is refused when health is full and its temporary health would add nothing. At full
    // health with 5 temporary points, food that gives 8 is still eaten.
    const bool wasted = player.currentHp >= player.maxHp && player.tempHp >= temporaryHp;
    if (!IsHeld(*this) || wasted) return;

    manager.RestoreHp(GetHealing(healthRestoreAmount));
    // Temporary health does not add up: 5 held and 8 given make 8, not 13.
    player.tempHp = std::max(player.tempHp, temporaryHp);
    manager.RemoveItem(*this, 1);
    player.foodEaten += 1;
    SoundManager::instance->PlayEatSound();
}

void Item::DrinkItem() const {
    // The check for holding comes first, because ApplyDrink already changes the player.
    if (!IsHeld(*this) || !ApplyDrink(*this)) return;
    PlayerManager::instance->RemoveItem(*this, 1);
    SoundManager::instance->PlayDrinkSound();
}

void Item::EquipItem() const {
    if (!IsHeld(*this)) return;
    // Without an enchant on the slot there is nothing to lose, so no question is asked.
    if (!PlayerManager::instance->GetAppliedEnchant(slotType)) return Wear(*this);
    ConfirmationPrompt::instance->ShowDecision(
        "Equipping this piece of gear will remove the applied enchant for this slot. Are you sure you want to do this?",
        [this] { Wear(*this); });
}

void Item::ActivateItem() const {
    if (itemType != ItemType::WeatherEffect || !IsHeld(*this)) return;
    // A reference into the player's record, so the assignment below changes the record itself.
    std::string& weather = PlayerManager::instance->player.activeWeather;
    // Works as a switch for the weather as a whole: if another item's weather is active, this
    // clears it, and a second use starts this item's own. The item is not used up.
    weather = weather.empty() ? itemId : "";
    // The running weather is ended before the record's new value is passed on, so one does not
    // start on top of the other.
    BattleArea::instance->StopWeather();
    BattleArea::instance->StartWeather(weather);
    CardMenu::instance->CloseCard();
    SoundManager::instance->PlayButtonSound();
}

}  // namespace tarnwick
