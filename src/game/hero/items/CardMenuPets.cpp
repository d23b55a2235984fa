/*
 * Shows pets on the shared card and offers to summon, dismiss or re-skin them. Both ways in, from
 * a given pet or from the pet slot, use the same ShowCard, which leaves the card without an item;
 * UpdateView therefore skips pets, and their buttons stay as they were set on opening.
 */
#include "game/core/content/PetDatabase.h"
#include "game/core/player/PlayerManager.h"
#include "game/hero/equipment/EquipmentSlot.h"
#include "game/hero/items/CardMenu.h"
#include "game/hero/missions/Mission.h"
#include "game/hero/missions/MissionManager.h"
#include "game/hero/pets/PetSkinsMenu.h"
#include "game/ui/sound/SoundManager.h"

namespace tarnwick {
namespace {

// Empty when the pet can be summoned.
std::string WhyNotSummoned(const Pet& pet) {
    const PlayerManager& manager = *PlayerManager::instance;
    // The first match wins, and its text becomes the caption of the button. A pet on a mission
    // therefore shows the mission even during combat.
    if (const Mission* mission = MissionManager::GetMissionPetIsOn(pet)) return "On Mission: \n" + mission->GetName();
    if (manager.player.activePet == pet.petId) return "Summoned";
    return manager.inCombat ? "In Combat" : "";
}

void Summon(const Pet& pet) {
    PlayerManager::instance->EquipPet(pet);
    CardMenu::instance->CloseCard();
    SoundManager::instance->PlayEquipSound();
}

}  // namespace

void CardMenu::ShowPetCard(const Pet& pet) {
    ShowCard(pet);
    // A pet of rank 0 can be looked at, but gets neither a main button nor skins.
    if (pet.GetRank() == 0) return;
    const std::string obstacle = WhyNotSummoned(pet);
    OfferUse(obstacle.empty() ? "Summon" : obstacle, [&pet] { Summon(pet); });
    // Must come after OfferUse, which looks at combat alone. For a pet on a mission outside
    // combat, OfferUse enables the button and this line disables it again.
    cardUseButton.SetInteractable(obstacle.empty());
    OfferSkins(pet);
}

void CardMenu::ShowActivePet() {
    const PlayerManager& manager = *PlayerManager::instance;
    const Pet* pet = PetDatabase::instance->GetPetById(manager.player.activePet);
    // With no active pet the card is left untouched.
    if (!pet) return;
    ShowCard(*pet);
    if (!manager.inCombat) OfferUse("Dismiss", [] { EquipmentSlot::UnequipItem(Item::SlotType::Pet); });
    OfferSkins(*pet);
}

void CardMenu::ShowCard(const Pet& pet) {
    ShowCard(pet.GetAppliedSkin().icon, pet.petName, pet.GetDescription());
    SoundManager::instance->PlayButtonSound();
}

void CardMenu::OfferSkins(const Pet& pet) {
    cardChangeSkinButton.SetActive(pet.skins.size() > 1);
    // The handler is bound to one pet, so the one from the last pet has to go first. Otherwise a
    // click would also open the skins of each pet viewed before.
    cardChangeSkinButton.RemoveClickListeners(this);
    cardChangeSkinButton.OnClick(this, [&pet] { PetSkinsMenu::instance->ShowMenu(pet); });
}

}  // namespace tarnwick
