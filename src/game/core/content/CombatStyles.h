#pragma once

#include <array>
#include <string_view>

// The three ways to fight; None is bare hands.
namespace tarnwick::CombatStyles {

enum class Styles { None, Melee, Range, Magic };

// Indexed by the style's value.
inline constexpr std::array<std::string_view, 4> kNames = {"None", "Melee", "Range", "Magic"};

// None for a name that is no style's.
constexpr Styles FromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) return static_cast<Styles>(i);
    }
    return Styles::None;
}

}  // namespace tarnwick::CombatStyles
