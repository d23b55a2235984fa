#include "game/core/content/Pet.h"

#include <algorithm>

namespace tarnwick {

Pet::PetSkin Pet::GetSkinById(std::string_view id) const {
    const auto skin = std::ranges::find(skins, id, &PetSkin::id);
    return skin == skins.end() ? PetSkin{} : *skin;
}

Pet::PetSkin Pet::GetMainSkin() const {
    const auto skin = std::ranges::find_if(skins, &PetSkin::isMainSkin);
    return skin == skins.end() ? PetSkin{} : *skin;
}

}  // namespace tarnwick
