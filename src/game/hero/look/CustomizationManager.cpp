/*
 * Dresses avatars from two catalogues of looks, one per gender, which are read from a content file
 * when the manager is constructed. A look names its parts by id; Dress finds them in the catalogue
 * of its gender and fills the avatar's sprite layers. Portrait and sprite differ in the object
 * that they instantiate and share the rest. The unlocked lists are copies from the same
 * catalogues, filtered by the ids in the player's record.
 */
#include "game/hero/look/CustomizationManager.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/Numbers.h"
#include "base/Strings.h"
#include "game/core/content/ContentFile.h"
#include "game/core/player/PlayerManager.h"
#include "game/hero/look/Look.h"
#include "game/hero/look/SpriteSkin.h"
#include "game/ui/feedback/Printer.h"

namespace tarnwick {
namespace {

using Parts = CustomizationManager::Parts;

const CustomizationTexture* FindPart(const Parts& parts, int id) {
    // Null when no part has the id. The pointer leads into parts, so it holds as long as that list
    // stays unchanged.
    const auto part = std::ranges::find(parts, id, &CustomizationTexture::textureId);
    return part == parts.end() ? nullptr : &*part;
}

SpriteSheet ReadSheet(const ContentEntry& entry, std::string_view key, const std::string& folder) {
    const std::string path = folder + entry.Text(key);
    const SpriteSheet sheet = SpriteSheet::Find(path);
    // A sheet without sprites is reported while loading, together with the entry that named it.
    if (sheet.Count() == 0) entry.Fail(fmt::format("there is no sheet '{}'", path));
    return sheet;
}

Parts ReadParts(const ContentEntry& list, std::string_view key, const std::string& folder) {
    Parts parts;
    for (const ContentEntry& entry : list.Entries(key)) {
        // FindPart returns the first match, so a second part with the same id could not be
        // reached.
        if (FindPart(parts, entry.Int("id"))) entry.Fail("its id is taken");
        // The sheet is optional: without the key the part gets an empty SpriteSheet, while a key
        // that leads to no sheet fails.
        parts.push_back({entry.Int("id"), entry.Text("name"),
                         entry.Has("sheet") ? ReadSheet(entry, "sheet", folder) : SpriteSheet(),
                         entry.Flag("hideHair")});
    }
    if (parts.empty()) list.Fail(fmt::format("'{}' is empty", key));
    return parts;
}

CustomizationManager::Catalogue ReadCatalogue(const ContentEntry& shared, std::string_view gender) {
    const ContentEntry own = shared.Table(gender);
    const std::string folder = own.Text("folder");
    // Hair comes from the gender's own table and the other parts from the shared one, but sheets
    // are looked up in the gender's folder. A shared outfit with a sheet thus needs it in both
    // folders.
    return {.genderName = own.Text("name"),
            .skins = ReadParts(shared, "skins", folder),
            .eyes = ReadParts(shared, "eyes", folder),
            .hair = ReadParts(own, "hair", folder),
            .outfits = ReadParts(shared, "outfits", folder),
            .hats = ReadParts(shared, "hats", folder),
            .shirt = ReadSheet(shared, "shirt", folder),
            .pants = ReadSheet(shared, "pants", folder),
            .shoes = ReadSheet(shared, "shoes", folder)};
}

Parts Unlocked(Parts parts, const std::vector<std::string>& owned) {
    // parts is a copy, so erasing leaves the catalogue whole. The kNoPart entry stays without
    // being owned. Owned ids are stored as text, so part 12 is looked up as "12".
    std::erase_if(parts, [&](const CustomizationTexture& part) {
        return part.textureId != Player::kNoPart && !Contains(owned, NumberText(part.textureId));
    });
    return parts;
}

// Guards the indexing of colors in Dress: with 10 colors, ids 0 to 9 pass.
bool IsColor(int id) { return id >= 0 && id < std::ssize(CustomizationManager::colors); }

}  // namespace

REGISTER_COMPONENT(CustomizationManager);

CustomizationManager::CustomizationManager() {
    const ContentFiles file(ContentPath("Looks.toml"));
    const ContentEntry& root = file.Roots().front();
    catalogues = {ReadCatalogue(root, "male"), ReadCatalogue(root, "female")};
    // Comes after both catalogues, so the keys of both genders have been read by then.
    file.RefuseUnknownKeys();
}

Object& CustomizationManager::GetPlayerObjectImage(const Player& player, Object& frame) const {
    Object& avatar = Instantiate("AvatarPortrait", frame);
    // A look that cannot be dressed leaves the avatar as it was instantiated. The caller still
    // gets it, and a warning is printed.
    if (!Dress(avatar, Look::Of(player)))
        Printer::Warning("Couldn't create image skin. Might be missing customization ids.");
    return avatar;
}

Object& CustomizationManager::GetPlayerObjectSprite(const Player& player, Object& parent) const {
    Object& avatar = Instantiate("Avatar", parent);
    if (!Dress(avatar, Look::Of(player)))
        Printer::Warning("Couldn't create sprite skin. Might be missing customization ids.");
    return avatar;
}

bool CustomizationManager::Dress(Object& avatar, const Look& look) const {
    const Catalogue& parts = GetCatalogue(look.gender);
    const CustomizationTexture* skin = FindPart(parts.skins, look.skin);
    const CustomizationTexture* eyes = FindPart(parts.eyes, look.eyes);
    const CustomizationTexture* hair = FindPart(parts.hair, look.hairStyle);
    const CustomizationTexture* outfit = FindPart(parts.outfits, look.outfit);
    const CustomizationTexture* hat = FindPart(parts.hats, look.hat);
    // Part ids and colors are checked before the first layer is touched, so a look with an unknown
    // id leaves the avatar unchanged instead of half dressed.
    if (!skin || !eyes || !hair || !outfit || !hat) return false;
    if (!std::ranges::all_of(std::array{look.hairColor, look.shirtColor, look.pantsColor, look.shoesColor}, IsColor))
        return false;

    const auto layer = [&](std::string_view id) -> SpriteSkin& { return avatar.Widget<SpriteSkin>(id); };
    // The skin goes to the first SpriteSkin found in the avatar, while the other layers are found
    // by id. The skin's layer therefore has to be the first in the object.
    avatar.FindFirst<SpriteSkin>()->CreateSprite(skin->texture);
    layer("eyes").CreateSprite(eyes->texture);
    // The hat decides whether the hair is hidden, so a change of hat has to go through this layer
    // too.
    layer("hair").CreateSprite(hair->texture, colors[look.hairColor].color, hat->hideHair);
    // Shirt, pants and shoes have one sheet each per gender and vary by color alone.
    layer("shirt").CreateSprite(parts.shirt, colors[look.shirtColor].color);
    layer("pants").CreateSprite(parts.pants, colors[look.pantsColor].color);
    layer("shoes").CreateSprite(parts.shoes, colors[look.shoesColor].color);
    layer("outfit").CreateSprite(outfit->texture);
    layer("hat").CreateSprite(hat->texture);
    return true;
}

Parts CustomizationManager::GetUnlockedOutfits(int gender) const {
    // Unlocked gets a copy of the list, so the caller may keep or change the result without
    // touching the catalogue.
    return Unlocked(GetCatalogue(gender).outfits, PlayerManager::instance->player.unlockedOutfits);
}

Parts CustomizationManager::GetUnlockedHats(int gender) const {
    return Unlocked(GetCatalogue(gender).hats, PlayerManager::instance->player.unlockedHats);
}

}  // namespace tarnwick
