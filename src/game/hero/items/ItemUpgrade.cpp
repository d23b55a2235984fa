/*
 * Works out what the next upgrade level of a piece costs, and carries the upgrade out or lists
 * what it takes. ChosenRecipe picks, by a setting in the player's record, between a recipe with
 * higher-level pieces of the tier below and one with pieces that have no upgrades. The check, the
 * largest amount, the upgrade and the list all read that recipe, so they agree on the price. Below
 * the top level the piece itself is the first input of both recipes; at the top level both are
 * empty.
 */
#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "base/Numbers.h"
#include "game/core/content/ItemDatabase.h"
#include "game/core/player/PlayerManager.h"
#include "game/hero/items/CardMenu.h"
#include "game/ui/feedback/LootFloatingText.h"
#include "game/ui/prompts/ListPrompt.h"
#include "game/ui/sound/SoundManager.h"

namespace tarnwick {
namespace {

constexpr double kDustPerTier = 100;
constexpr double kLowerPiecesPerUpgrade = 2;

// The tables hold running totals, of which one upgrade takes what its column adds.
double OneStepOf(const Item::UpgradeTable& table, int row, int column) {
    // For a row of 10, 25 and 45, column 0 takes 10, column 1 takes 15 and column 2 takes 20. The
    // first column has nothing before it to subtract.
    return table[row][column] - (column > 0 ? table[row][column - 1] : 0);
}

const Item& Variant(const Item& item, int level) {
    // For a raw id "sword", level 2 gives "sword+2", while level 0 and below give "sword". The
    // result is dereferenced, so the database must have an item for the level asked for.
    const std::string id = level > 0 ? fmt::format("{}+{}", item.GetRawId(), level) : item.GetRawId();
    return *ItemDatabase::instance->GetItemById(id);
}

Item::Recipe ChosenRecipe(const Item& item) {
    return PlayerManager::instance->player.upgradeBaseItems ? item.GetRequiredItemsNeededToUpgradeBase()
                                                            : item.GetRequiredItemsNeededToUpgrade();
}

}  // namespace

const Item* Item::GetRequiredDustItem(int level) {
    const ItemDatabase& items = *ItemDatabase::instance;
    const std::array dusts = {items.grayDust, items.greenDust, items.blueDust, items.redDust, items.goldDust};
    // Null outside levels 0 to 4. The recipes pass the result on as an input that is dereferenced
    // later, so level 4 is the last that a piece can be upgraded from.
    return level >= 0 && level < std::ssize(dusts) ? dusts[level] : nullptr;
}

Item::Recipe Item::GetRequiredItemsNeededToUpgrade() const {
    if (upgradeLevel >= maxUpgradeLevel) return {};
    // A tier 4 piece at level 1 costs itself, 400 green dust and two of each tier 3 piece for the
    // same slot at level 2.
    Recipe recipe = {{this, 1}, {GetRequiredDustItem(upgradeLevel), kDustPerTier * itemTier}};
    for (const Item* piece : ItemDatabase::instance->itemListSortedByLevel) {
        if (piece->slotType == slotType && piece->upgradeLevel == upgradeLevel + 1 && piece->itemTier == itemTier - 1) {
            recipe.push_back({piece, kLowerPiecesPerUpgrade});
        }
    }
    return recipe;
}

Item::Recipe Item::GetRequiredItemsNeededToUpgradeBase() const {
    if (upgradeLevel >= maxUpgradeLevel) return {};
    Recipe recipe = {{this, 1}};
    for (int level = 0; level <= upgradeLevel; ++level) {
        // The higher the level of the dust, the earlier the column: an upgrade from level 2 reads
        // column 2 for gray dust, column 1 for green and column 0 for blue. Rows start at tier 1,
        // hence the minus 1. A step of 0 adds no input.
        const double dust = OneStepOf(upgradeDustAmounts, itemTier - 1, upgradeLevel - level);
        if (dust > 0) recipe.push_back({GetRequiredDustItem(level), dust});
    }
    for (const Item* piece : ItemDatabase::instance->itemListSortedByLevel) {
        if (piece->slotType == slotType && piece->upgradeLevel == 0 && piece->itemTier < itemTier) {
            // The row is the distance in tiers, so a tier 3 piece in the recipe of a tier 5 one
            // reads row 2. Matching lower tiers alone keeps the row at 1 or more.
            recipe.push_back({piece, OneStepOf(upgradeBaseItemAmounts, itemTier - piece->itemTier, upgradeLevel)});
        }
    }
    return recipe;
}

// With equipped set, worn gear counts as held. The level check is needed because all_of would pass
// an empty recipe. Needs grow with the amount: two pieces per upgrade make six for three upgrades.
bool Item::CanUpgradeItem(double amount, bool equipped) const {
    const PlayerManager& manager = *PlayerManager::instance;
    const auto enough = [&](const RequiredItem& input) {
        const double held = equipped ? manager.GetItemCountIncludeGear(*input.item) : manager.GetItemCount(*input.item);
        return held >= input.count * amount;
    };
    // The piece itself comes first, since every tile asks and most of them show one that is not held.
    return amount > 0 && upgradeLevel < maxUpgradeLevel && enough({this, 1}) &&
           std::ranges::all_of(ChosenRecipe(*this), enough);
}

double Item::GetMaxUpgradeAmount() const {
    return std::max(0.0, PlayerManager::instance->CanMakeAmount(ChosenRecipe(*this)));
}

void Item::UpgradeItem(double amount, bool upgradeEquipped) const {
    if (upgradeLevel >= maxUpgradeLevel) return;
    // A shortfall opens the list of inputs instead, and nothing is taken.
    if (!CanUpgradeItem(amount, upgradeEquipped)) return ShowUpgradeInfo(amount, upgradeEquipped);

    PlayerManager& manager = *PlayerManager::instance;
    // The worn piece leaves its slot only to come back one level higher; the enchant bought for the slot stays.
    const Enchant* slotEnchant = upgradeEquipped ? manager.GetAppliedEnchant(slotType) : nullptr;
    for (const auto& [input, count] : ChosenRecipe(*this)) {
        // Worn gear is not in the inventory count, so it is unequipped before RemoveItem takes it.
        if (upgradeEquipped && manager.HasItemEquipped(*input)) manager.UnequipItem(*input);
        manager.RemoveItem(*input, count * amount);
    }
    const Item& upgraded = Variant(*this, upgradeLevel + 1);
    // The new piece is added before it is equipped, and the enchant goes back once the slot is
    // filled again.
    manager.AddItem(upgraded, amount);
    if (upgradeEquipped) {
        manager.EquipItem(upgraded);
        manager.ApplyEnchant(slotType, slotEnchant);
        CardMenu::instance->ShowEquipmentDetails(slotType);
    }
    LootFloatingText::Spawn(CardMenu::instance->cardFace, fmt::format("{} {}", NumberText(amount), upgraded.name),
                            upgraded);
    SoundManager::instance->PlayCreateItemSound();
}

void Item::ShowUpgradeInfo(double amount, bool includeGear) const {
    std::vector<ListPrompt::ListPromptElement> rows;
    // For a piece without upgrades the level below would be -1, which Variant turns into the piece
    // itself.
    for (const auto& [input, count] : ChosenRecipe(*this)) {
        // A row leads to the level below, which is where a missing piece is made.
        rows.push_back({input, &Variant(*input, input->upgradeLevel - 1), count * amount});
    }
    ListPrompt::instance->ShowMessage("To upgrade this piece of gear you need the following items:\n", rows,
                                      includeGear);
}

}  // namespace tarnwick
