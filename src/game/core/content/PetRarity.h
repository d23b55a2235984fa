#pragma once

#include <array>
#include <string_view>

namespace tarnwick {

// Shared by pets and their medals. The value is also the factor in a pet's bonuses.
enum class PetRarity { None, Common, Uncommon, Rare, Epic, Legendary };

inline constexpr std::array<std::string_view, 6> kPetRarityNames = {"None", "Common", "Uncommon",
                                                                    "Rare", "Epic",   "Legendary"};

}  // namespace tarnwick
