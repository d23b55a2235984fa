/*
 * Ties enum values to members of Player at compile time, so that code can loop over skills, slots
 * and styles. The overloads of FieldsOf choose a table by the type of their argument, and
 * FindFields returns the row with that key. The rows hold no player data: a member pointer yields
 * a value only when joined to a Player, as in player.*fields->xp. A skill, slot or style without a
 * row is passed over by the loops as well as by the lookups.
 */
#pragma once

#include <array>
#include <string>

#include "game/core/content/Item.h"
#include "game/core/player/Player.h"

// The record names a field for each skill, slot and style. These tables let a rule, or a screen that shows another
// player's record, treat them as rows. Each lookup gives null for a value that has no fields.
namespace tarnwick {

// The three members share one type, so a row that lists them in the wrong order still compiles.
struct SkillFields {
    SkillsList::Skills key;
    double Player::*xp;
    double Player::*level;
    double Player::*highestLevel;
};

// The size is written out and must match the rows. Too many rows do not compile, but too few leave
// trailing rows with null member pointers, which the loops over the table would then follow.
inline constexpr std::array<SkillFields, 9> kSkillFields = {{
    {SkillsList::Skills::Woodcutting, &Player::woodcuttingXp, &Player::woodcuttingLevel,
     &Player::highestWoodcuttingLevel},
    {SkillsList::Skills::Fishing, &Player::fishingXp, &Player::fishingLevel, &Player::highestFishingLevel},
    {SkillsList::Skills::Mining, &Player::miningXp, &Player::miningLevel, &Player::highestMiningLevel},
    {SkillsList::Skills::Farming, &Player::farmingXp, &Player::farmingLevel, &Player::highestFarmingLevel},
    {SkillsList::Skills::Cooking, &Player::cookingXp, &Player::cookingLevel, &Player::highestCookingLevel},
    {SkillsList::Skills::Smithing, &Player::smithingXp, &Player::smithingLevel, &Player::highestSmithingLevel},
    {SkillsList::Skills::Fletching, &Player::fletchingXp, &Player::fletchingLevel, &Player::highestFletchingLevel},
    {SkillsList::Skills::Crafting, &Player::craftingXp, &Player::craftingLevel, &Player::highestCraftingLevel},
    {SkillsList::Skills::Slayer, &Player::slayerXp, &Player::slayerLevel, &Player::highestSlayerLevel},
}};

// Both members hold ids, not objects. Code that loops over the slots must test enchant before
// following it, while item is set in each row.
struct SlotFields {
    Item::SlotType key;
    std::string Player::*item;
    // Null for the cape, which takes no enchant.
    std::string Player::*enchant;
};

// In the order in which the record, and a loadout's row, list them.
inline constexpr std::array<SlotFields, 10> kSlotFields = {{
    {Item::SlotType::MeleeArmor, &Player::meleeArmor, &Player::meleeArmorEnchant},
    {Item::SlotType::MeleeArmorTwo, &Player::meleeArmorTwo, &Player::meleeArmorTwoEnchant},
    {Item::SlotType::MeleeWeapon, &Player::meleeWeapon, &Player::meleeWeaponEnchant},
    {Item::SlotType::RangeArmor, &Player::rangeArmor, &Player::rangeArmorEnchant},
    {Item::SlotType::RangeArmorTwo, &Player::rangeArmorTwo, &Player::rangeArmorTwoEnchant},
    {Item::SlotType::RangeWeapon, &Player::rangeWeapon, &Player::rangeWeaponEnchant},
    {Item::SlotType::MagicArmor, &Player::magicArmor, &Player::magicArmorEnchant},
    {Item::SlotType::MagicArmorTwo, &Player::magicArmorTwo, &Player::magicArmorTwoEnchant},
    {Item::SlotType::MagicWeapon, &Player::magicWeapon, &Player::magicWeaponEnchant},
    {Item::SlotType::Cape, &Player::cape, nullptr},
}};

// The raw members take the sums over worn pieces, and attack and accuracy take those sums with the
// enchant percentage added. GetWeapon reads weaponSlot to find the piece for a style.
struct StyleFields {
    CombatStyles::Styles key;
    Item::SlotType weaponSlot;
    int Player::*attack;
    int Player::*rawAttack;
    int Player::*accuracy;
    int Player::*rawAccuracy;
};

// The boosted member comes before its raw one in each pair. All four have the same type, so the
// compiler would not notice a swap.
inline constexpr std::array<StyleFields, 3> kStyleFields = {{
    {CombatStyles::Styles::Melee, Item::SlotType::MeleeWeapon, &Player::meleeAttack, &Player::rawMeleeAttack,
     &Player::meleeAccuracy, &Player::rawMeleeAccuracy},
    {CombatStyles::Styles::Range, Item::SlotType::RangeWeapon, &Player::rangeAttack, &Player::rawRangeAttack,
     &Player::rangeAccuracy, &Player::rawRangeAccuracy},
    {CombatStyles::Styles::Magic, Item::SlotType::MagicWeapon, &Player::magicAttack, &Player::rawMagicAttack,
     &Player::magicAccuracy, &Player::rawMagicAccuracy},
}};

// The table is taken by reference because the result points into it; a copy would be gone on
// return. The tables themselves last for the whole program, so callers may keep the pointer.
template <class Fields, size_t kCount, class Key>
constexpr const Fields* FindFields(const std::array<Fields, kCount>& table, Key key) {
    for (const Fields& fields : table) {
        if (fields.key == key) return &fields;
    }
    return nullptr;
}

constexpr const SkillFields* FieldsOf(SkillsList::Skills skill) { return FindFields(kSkillFields, skill); }
constexpr const SlotFields* FieldsOf(Item::SlotType slot) { return FindFields(kSlotFields, slot); }
// Styles::None has no row and gives null, which StyleStatistic turns into 0.
constexpr const StyleFields* FieldsOf(CombatStyles::Styles style) { return FindFields(kStyleFields, style); }

}  // namespace tarnwick
