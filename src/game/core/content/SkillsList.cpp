/*
 * Looks up a skill's name, colour and category labels in tables indexed by the skill's enum value.
 * An index out of range throws, because every access goes through `at`.
 */
#include "game/core/content/SkillsList.h"

namespace tarnwick::SkillsList {

namespace {

constexpr std::array<unsigned, skillNames.size()> skillColors = {0x00A0FF, 0xC9957C, 0x5FA4E4, 0x87827F, 0x3EC259,
                                                                 0xA43CEA, 0xD99849, 0x286464, 0x8E3739, 0x824949};

// A skill added to skillNames needs a row here as well; a missing row still compiles but holds
// null pointers.
constexpr std::array<std::array<const char*, 2>, skillNames.size()> skillCategories = {{
    {"", ""},
    {"Logs", "Planks"},
    {"Fish", "Agates"},
    {"Ore", "Crystals"},
    {"Produce", "Fibers"},
    {"Fish", "Meals"},
    {"Bars", "Swords"},
    {"Strings", "Bows"},
    {"Crystals", "Staves"},
    {"Tasks", "Bosses"},
}};

}  // namespace

std::string GetName(Skills skill) { return std::string(skillNames.at(static_cast<size_t>(skill))); }

Color GetColor(Skills skill) { return Color::Hex(skillColors.at(static_cast<size_t>(skill))); }

// Categories count from 1: for the second row, 1 gives "Logs" and 2 gives "Planks", while 0 or 3
// throws.
std::string GetSkillCategory(Skills skill, int category) {
    return skillCategories.at(static_cast<size_t>(skill)).at(category - 1);
}

}  // namespace tarnwick::SkillsList
