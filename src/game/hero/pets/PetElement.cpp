/*
 * Draws one pet's tile, and skips the work while neither the medal count nor the medal's picture
 * has changed.
 */
#include "game/hero/pets/PetElement.h"

#include "game/core/player/PlayerManager.h"
#include "game/hero/items/CardMenu.h"
#include "game/hero/pets/PetTile.h"

namespace tarnwick {
namespace {

constexpr float kUnownedOpacity = 0.5f;

}  // namespace

REGISTER_COMPONENT(PetElement);

// Must run before the first UpdateView, which uses the pet without a test for null.
void PetElement::Initialize(const Pet& shown) {
    pet = &shown;
    Widget<Button>().OnClick(this, [this] { CardMenu::instance->ShowPetCard(*pet); });
}

void PetElement::UpdateView() {
    const double medals = PlayerManager::instance->GetItemCount(*pet->medal);
    // The medal's picture changes with the pet's skin.
    if (!medalsShown.To(medals, pet->medal->sprite)) return;
    // The rank isn't compared above, so a new rank shows only when the medals or their picture
    // change too.
    DressPetTile(object, *pet);
    iconImage.SetOpacity(pet->GetRank() > 0 ? 1 : kUnownedOpacity);
    rankStars.SetRank(pet->GetRank());
    ShowMedalProgress(rankSlider, sliderText, medals);
}

}  // namespace tarnwick
