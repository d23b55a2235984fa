/*
 * Turns a pet's rarity or an item's quality into one of the shared colours, by plain lookup and
 * without any state.
 */
#include "game/ui/windows/InterfaceManager.h"

#include <algorithm>
#include <array>

namespace tarnwick {
namespace {

// The colours of the five dusts with which items are upgraded.
constexpr std::array kOutlines = {Color::Hex(0xd5d2e0), Color::Hex(0x5fd47a), Color::Hex(0x55c3ff),
                                  Color::Hex(0xff5f5f), Color::Hex(0xffcf4a)};

}  // namespace

Color InterfaceManager::GetPetRarityColor(PetRarity rarity) {
    switch (rarity) {
        case PetRarity::Common: return uiCommon;
        case PetRarity::Uncommon: return uiUncommon;
        case PetRarity::Rare: return uiRare;
        case PetRarity::Epic: return uiEpic;
        case PetRarity::Legendary: return uiLegendary;
        default: return Color::White();
    }
}

Color InterfaceManager::GetOutlineMaterial(int quality) {
    // Must come before the lookup, where quality 0 would index far outside the array. Quality 1
    // gives the first colour, 5 the last, and 7 is held at the last too.
    if (quality < 1) return Color::Clear();
    return kOutlines[std::min<size_t>(quality, kOutlines.size()) - 1];
}

}  // namespace tarnwick
