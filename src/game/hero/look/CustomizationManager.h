#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace tarnwick {

struct Look;
struct Player;

// One part that a look can be made of. It may have no sheet, and then draws nothing.
struct CustomizationTexture {
    int textureId = 0;
    std::string textureName;
    SpriteSheet texture;
    bool hideHair = false;
};

struct CustomizationColor {
    std::string_view colorName;
    Color color;
};

// Holds the parts of assets/content/Looks.toml and builds the layered avatar of any record from them.
class CustomizationManager : public Component, public Single<CustomizationManager> {
public:
    using Parts = std::vector<CustomizationTexture>;

    // What one gender can wear. The outfits and the hats begin with "None".
    struct Catalogue {
        std::string genderName;
        Parts skins;
        Parts eyes;
        Parts hair;
        Parts outfits;
        Parts hats;
        SpriteSheet shirt;
        SpriteSheet pants;
        SpriteSheet shoes;
    };

    // A colour's id is its position.
    static constexpr std::array<CustomizationColor, 10> colors = {{
        {"White", Color::Hex(0xFFFFFF)},
        {"Gray", Color::Hex(0x969696)},
        {"Black", Color::Hex(0x646464)},
        {"Red", Color::Hex(0xFF0000)},
        {"Orange", Color::Hex(0xFFA500)},
        {"Yellow", Color::Hex(0xFFFF00)},
        {"Green", Color::Hex(0x008000)},
        {"Blue", Color::Hex(0x0000FF)},
        {"Indigo", Color::Hex(0x4B0082)},
        {"Violet", Color::Hex(0xEE82EE)},
    }};

    CustomizationManager();

    // For menus and rows: an idling avatar, built as a child of `frame` and filling it.
    Object& GetPlayerObjectImage(const Player& player, Object& frame) const;
    // For a fight: the figure at its natural size. Its root carries the Animator, and a further child with a
    // SpriteSkin, such as a weapon, moves with the rest.
    Object& GetPlayerObjectSprite(const Player& player, Object& parent) const;
    // False, with the avatar untouched, when the look names a part or a colour that does not exist.
    bool Dress(Object& avatar, const Look& look) const;

    const Catalogue& GetCatalogue(int gender) const { return catalogues[gender == 0 ? 0 : 1]; }
    // "None", and then what the local player owns.
    Parts GetUnlockedOutfits(int gender) const;
    Parts GetUnlockedHats(int gender) const;

private:
    std::array<Catalogue, 2> catalogues;
};

}  // namespace tarnwick
