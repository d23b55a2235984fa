#include "game/core/content/Pet.h"
#include "game/core/content/Formulas.h"
#include "game/core/player/PlayerManager.h"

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

int Pet::GetRank() const { return Formulas::GetPetRank(PlayerManager::instance->GetItemCount(*medal)); }

Pet::PetSkin Pet::GetAppliedSkin() const { return PlayerManager::GetPetSkin(PlayerManager::instance->player, *this); }

}  // namespace tarnwick
