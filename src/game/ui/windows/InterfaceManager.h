#pragma once

#include "engine/graphics/Color.h"
#include "game/core/content/PetRarity.h"

namespace tarnwick {

// The colours that all screens share. The screens themselves reach each other through their own instances.
struct InterfaceManager {
    static constexpr Color uiMainColor = Color::Hex(0x4a6fd0);
    static constexpr Color uiRed = Color::Hex(0xd24b4b);
    static constexpr Color uiGreen = Color::Hex(0x3fae5a);
    static constexpr Color uiYellow = Color::Hex(0xf0b53c);
    static constexpr Color uiDarkGray = Color::Hex(0x3d3852);
    static constexpr Color uiCommon = Color::Hex(0x9a96ab);
    static constexpr Color uiUncommon = Color::Hex(0x52bd6b);
    static constexpr Color uiRare = Color::Hex(0x4a9be8);
    static constexpr Color uiEpic = Color::Hex(0xa865e0);
    static constexpr Color uiLegendary = Color::Hex(0xf29a2e);
    static constexpr Color uiButtonPressed = Color::Hex(0xc4c0cf);

    static constexpr Color hpBaseColor = uiRed;
    static constexpr Color hpShieldingColor = Color::Hex(0x58b4f0);
    static constexpr Color hpHealingColor = Color::Hex(0x5fd47a);
    static constexpr Color hpReflectingColor = Color::Hex(0xf5d04e);
    static constexpr Color hpLeechingColor = Color::Hex(0xb563e6);

    // White for none.
    static Color GetPetRarityColor(PetRarity rarity);
    // For Image::SetOutline: the ring of an item of that quality, counted from 1; transparent below that.
    static Color GetOutlineMaterial(int quality);
    // Transparent when the text is no "#rrggbb" colour.
    static Color GetColor(std::string_view code) { return Color::Parse(code).value_or(Color::Clear()); }
};

}  // namespace tarnwick
