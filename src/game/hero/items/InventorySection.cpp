/*
 * Builds one titled block of item tiles and keeps it sorted and up to date. ListSkill or ListSlot
 * sets what is listed and calls Fill, which creates a tile for each match, hidden ones included.
 * Refresh later only shows or hides those tiles, and a tap on the title only reorders them. The
 * order lives in itemObjects and is copied to the widgets after each sort.
 */
#include "game/hero/items/InventorySection.h"

#include <fmt/core.h>

#include <algorithm>
#include <tuple>

#include "game/core/content/ItemDatabase.h"
#include "game/core/player/PlayerManager.h"
#include "game/hero/items/ItemObject.h"
#include "game/ui/feedback/Formatter.h"
#include "game/ui/sound/SoundManager.h"

namespace tarnwick {
namespace {

using Skills = SkillsList::Skills;

// Indexed by the slot. A section takes the colour of the skill that its gear comes from.
struct SlotTitle {
    // Gear whose entry names no skill takes the colour of Slayer.
    std::string_view text;
    Skills source = Skills::Slayer;
};

// The order must match the values of Item::SlotType, since the slot is cast straight to an index:
// value 1 gives "Melee Weapon" in the colour of Smithing.
constexpr SlotTitle kSlotTitles[] = {{"General", Skills::None},
                                     {"Melee Weapon", Skills::Smithing},
                                     {"Body"},
                                     {"Greaves"},
                                     {"Range Weapon", Skills::Fletching},
                                     {"Gloves"},
                                     {"Boots"},
                                     {"Magic Weapon", Skills::Crafting},
                                     {"Helmet"},
                                     {"Amulet"},
                                     {"", Skills::None},
                                     {"Cape"}};

auto LevelRequirementKey(const ItemObject* tile) {
    const Item& item = *tile->GetItem();
    // Tuples compare from left to right, and false sorts before true. Of two items with the same
    // type and level, the one that fits a slot comes first.
    return std::tuple(item.itemType, item.GetRequiredLevel(), item.slotType == Item::SlotType::None,
                      item.itemSortIndex);
}

// The same facts in another order: here the level comes last, so a section stays together however
// far apart its levels are.
auto SlotAndSectionKey(const ItemObject* tile) {
    const Item& item = *tile->GetItem();
    return std::tuple(item.itemType, item.slotType == Item::SlotType::None, item.itemSection, item.itemSortIndex,
                      item.GetRequiredLevel());
}

int UpgradeLevelKey(const ItemObject* tile) { return tile->GetItem()->upgradeLevel; }

bool IsKnown(const Item& item) {
    const PlayerManager& manager = *PlayerManager::instance;
    // An item that needs level 30 stays unknown at level 25 unless one is held, and becomes
    // unknown again when the count drops to 0.
    const bool inReach = !item.hideUntilObtained && item.GetRequiredLevel() <= manager.GetLevel(item.skill);
    return inReach || manager.GetItemCount(item) > 0;
}

}  // namespace

REGISTER_COMPONENT(InventorySection);

void InventorySection::Awake() { titleButton.OnClick(this, &InventorySection::SortSectionCycle); }

// The slot stays None, which is how Lists and SortSectionCycle tell a skill's section from a
// slot's.
void InventorySection::ListSkill(Skills listed) {
    skill = listed;
    Fill(SkillsList::GetColor(skill));
}

void InventorySection::ListSlot(Item::SlotType listed) {
    slot = listed;
    Fill(SkillsList::GetColor(kSlotTitles[static_cast<int>(slot)].source));
}

void InventorySection::Fill(Color titleColor) {
    const std::string title =
        skill == Skills::None ? std::string(kSlotTitles[static_cast<int>(slot)].text) : SkillsList::GetName(skill);
    object.SetId(title);
    titleButton.SetText(title);
    titleButton.SetBackground(titleColor.BehindText());
    for (const Item* item : ItemDatabase::instance->itemListSortedByLevel) {
        if (!Lists(*item)) continue;
        // Tiles are added and never cleared, so a section is meant to be filled once.
        itemObjects.push_back(&Instantiate<ItemObject>("ItemTile", tileArea));
        itemObjects.back()->SetItem(*item);
    }
    // The first sort settles the ties of the second.
    SortSection(Order::SlotAndSection);
    // Of the first sort's keys only itemSection is absent from the second, so it decides between
    // items that are otherwise equal. Ending on this order also leaves sortOrder at the state from
    // which the first tap moves on.
    SortSection(Order::LevelRequirement);
}

bool InventorySection::Lists(const Item& item) const {
    if (item.hideInInventory) return false;
    // A slot, when set, decides alone. Otherwise gear is left out, because it belongs to the
    // section of its slot.
    if (slot != Item::SlotType::None) return item.slotType == slot;
    return item.skill == skill && item.consumptionType != Item::ConsumptionType::Equip;
}

void InventorySection::Refresh() {
    bool anyKnown = false;
    for (ItemObject* tile : itemObjects) {
        const bool known = IsKnown(*tile->GetItem());
        tile->object.SetActive(known);
        anyKnown = anyKnown || known;
    }
    object.SetActive(anyKnown);

    const double skillLevel = PlayerManager::instance->GetLevel(skill);
    // The title is rewritten only when To reports true for the level; a section without a skill
    // keeps the title that Fill gave it.
    if (skill == Skills::None || !level.To(skillLevel)) return;
    titleButton.SetText(fmt::format("{}: {}", SkillsList::GetName(skill), Formatter::FormatNumberLong(skillLevel)));
}

void InventorySection::SortSection(Order order) {
    sortOrder = order;
    switch (order) {
        // Each sort is stable, so equal tiles keep the order they had. Sorting by upgrade level
        // thus leaves the level order within each upgrade level.
        case Order::LevelRequirement: std::ranges::stable_sort(itemObjects, {}, LevelRequirementKey); break;
        case Order::SlotAndSection: std::ranges::stable_sort(itemObjects, {}, SlotAndSectionKey); break;
        case Order::UpgradeLevel: std::ranges::stable_sort(itemObjects, {}, UpgradeLevelKey); break;
    }
    int position = 0;
    for (ItemObject* tile : itemObjects) tile->object.SetSiblingIndex(position++);
}

void InventorySection::SortSectionCycle() {
    if (!PlayerManager::instance->player.introductionFinished) return;
    // A tap switches between the level order and one other. Sections of a slot use the upgrade
    // level, since all their items share that slot.
    const Order other = slot == Item::SlotType::None ? Order::SlotAndSection : Order::UpgradeLevel;
    SortSection(sortOrder == other ? Order::LevelRequirement : other);
    SoundManager::instance->PlayButtonSound();
}

}  // namespace tarnwick
