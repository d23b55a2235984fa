#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/graphics/Color.h"

// The nine skills, with the names and colours that every screen shows for them.
namespace tarnwick::SkillsList {

enum class Skills { None, Woodcutting, Fishing, Mining, Farming, Cooking, Smithing, Fletching, Crafting, Slayer };

inline constexpr std::array kAllSkills = {Skills::Woodcutting, Skills::Fishing,  Skills::Mining,
                                          Skills::Farming,     Skills::Cooking,  Skills::Smithing,
                                          Skills::Fletching,   Skills::Crafting, Skills::Slayer};

// Indexed by the skill's value.
inline constexpr std::array<std::string_view, 10> skillNames = {
    "", "Woodcutting", "Fishing", "Mining", "Farming", "Cooking", "Smithing", "Fletching", "Crafting", "Slayer"};

std::string GetName(Skills skill);
Color GetColor(Skills skill);

// The title of section 1 or 2 of the skill.
std::string GetSkillCategory(Skills skill, int category);

// Woodcutting, Fishing, Mining and Farming yield resources.
constexpr bool IsGathering(Skills skill) { return skill >= Skills::Woodcutting && skill <= Skills::Farming; }

// Smithing, Fletching and Crafting make materials and weapons.
constexpr bool IsArtisan(Skills skill) { return skill >= Skills::Smithing && skill <= Skills::Crafting; }

}  // namespace tarnwick::SkillsList
