#pragma once

#include <array>
#include <string_view>

// The three ways to fight; None is bare hands.
namespace tarnwick::CombatStyles {

enum class Styles { None, Melee, Range, Magic };

// Indexed by the style's value.
inline constexpr std::array<std::string_view, 4> kNames = {"None", "Melee", "Range", "Magic"};

}  // namespace tarnwick::CombatStyles
