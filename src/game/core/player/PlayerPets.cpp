/*
 * Handles what pets give the player and how they look. A pet's medals in the inventory decide its
 * rank, and a change of rank recounts the combat stats. Owned skins are saved as joined keys and
 * the chosen one as a skin id for each pet; GetPetSkin turns that choice into a skin for the other
 * methods here.
 */
#include <fmt/core.h>

#include <algorithm>

#include "game/core/content/Formulas.h"
#include "game/core/content/PetDatabase.h"
#include "game/core/player/IdLists.h"
#include "game/core/player/PlayerManager.h"
#include "game/ui/feedback/NotificationBanner.h"

namespace tarnwick {

// Pet "fox" with skin "red" gives "fox+red". Saved records hold these keys, so another format
// would lose the skins already owned.
std::string PlayerManager::PetSkinKey(const Pet& pet, const PetSkin& skin) { return pet.petId + "+" + skin.id; }

int PlayerManager::GetPetBoost() const {
    int boost = 0;
    // Pets count whether or not they are active.
    for (const Pet* pet : PetDatabase::instance->petsList) boost += pet->GetHpBoost(pet->GetRank());
    return boost;
}

void PlayerManager::HandleMedalChange(const Item& medal, double oldCount) {
    const int rank = Formulas::GetPetRank(GetItemCount(medal));
    // The inventory must already hold the new count, since only the old one is passed in.
    const int ranksGained = rank - Formulas::GetPetRank(oldCount);
    if (ranksGained == 0) return;
    UpdateCombatStats();

    const std::vector<const Pet*>& pets = PetDatabase::instance->petsList;
    // Matches by address, so `medal` must be the very object that the pet points to.
    const auto pet = std::ranges::find(pets, &medal, &Pet::medal);
    if (pet == pets.end()) return;
    // Going from rank 2 to rank 5 asks for the boost of 3 ranks.
    const int gain = (*pet)->GetHpBoost(ranksGained);
    RestoreHp(gain);
    NotificationBanner::instance->ShowBanner(
        fmt::format("Your {} has reached rank {}! You gained {} Hitpoints!", (*pet)->petName, rank, gain));
}

void PlayerManager::EquipPet(const Pet& pet) {
    player.activePet = pet.petId;
    UpdateAllInformation();
}

void PlayerManager::UnequipPet() {
    player.activePet.clear();
    UpdateAllInformation();
}

void PlayerManager::AddPetSkin(const Pet& pet, const PetSkin& skin) { AddOnce(player.petSkins, PetSkinKey(pet, skin)); }

void PlayerManager::RemovePetSkin(const Pet& pet, const PetSkin& skin) {
    RemoveFirst(player.petSkins, PetSkinKey(pet, skin));
}

bool PlayerManager::HasPetSkin(const Pet& pet, const PetSkin& skin) const {
    // The main skin needs no entry in the record, so a player can always go back to it.
    return skin.isMainSkin || Contains(player.petSkins, PetSkinKey(pet, skin));
}

void PlayerManager::ApplyPetSkin(const Pet& pet, const PetSkin& skin) {
    if (!HasPetSkin(pet, skin)) return;
    player.appliedPetSkins[pet.petId] = skin.id;
    ApplyPetSkins();
}

void PlayerManager::ApplyPetSkins() {
    // Changes the shared medal item itself, so this must run again whenever another record is
    // loaded.
    for (const Pet* pet : PetDatabase::instance->petsList) pet->medal->sprite = GetPetSkin(player, *pet).icon;
}

bool PlayerManager::HasPetSkinApplied(const Pet& pet, const PetSkin& skin) const {
    return HasPetSkin(pet, skin) && GetPetSkin(player, pet).id == skin.id;
}

Pet::PetSkin PlayerManager::GetPetSkin(const Player& record, const Pet& pet) {
    const PetSkin applied = pet.GetSkinById(record.appliedPetSkins.Get(pet.petId));
    // No choice, or an id the pet does not know, falls back to the main skin.
    return applied.id.empty() ? pet.GetMainSkin() : applied;
}

Sprite PlayerManager::GetActivePetSkin(const Player& record) {
    const Pet* pet = PetDatabase::instance->GetPetById(record.activePet);
    return pet ? GetPetSkin(record, *pet).icon : Sprite();
}

}  // namespace tarnwick
