/*
 * Opens and closes the pet collection, whose sections are built on the first opening and kept
 * after that.
 */
#include "game/hero/pets/PetMenu.h"

#include <map>

#include "game/core/content/PetDatabase.h"
#include "game/hero/pets/PetElement.h"
#include "game/ui/sound/SoundManager.h"
#include "game/ui/windows/InterfaceManager.h"

namespace tarnwick {

REGISTER_COMPONENT(PetMenu);

void PetMenu::ShowMenu() {
    // Later openings reuse the tiles, which follow the player's medals by themselves.
    if (sections.ChildCount() == 0) BuildSections();
    object.SetActive(true);
    SoundManager::instance->PlayButtonSound();
}

void PetMenu::CloseMenu() {
    SoundManager::instance->PlayMenuCloseSound();
    object.SetActive(false);
}

void PetMenu::BuildSections() {
    // The map puts the sections in order of rarity and holds only rarities that have pets, so no
    // section is empty. Within one, the pets keep the order of the database.
    std::map<PetRarity, std::vector<const Pet*>> byRarity;
    for (const Pet* pet : PetDatabase::instance->petsList) byRarity[pet->rarity].push_back(pet);

    for (const auto& [rarity, pets] : byRarity) {
        Object& section = Instantiate("PetSection", sections, {{"title", kPetRarityNames[static_cast<int>(rarity)]}});
        section.Widget<Object>("heading").SetBackground(InterfaceManager::GetPetRarityColor(rarity).BehindText());
        Object& tileArea = section.Widget<Object>("tileArea");
        for (const Pet* pet : pets) Instantiate<PetElement>("PetElement", tileArea).Initialize(*pet);
    }
}

}  // namespace tarnwick
