/*
 * Loads the pets, stores them by id, and lists them in numeric id order. The item database must be
 * loaded first, because each pet is tied to its medal item and takes its rarity from it.
 */
#include "game/core/content/PetDatabase.h"

#include <fmt/core.h>

#include "base/Numbers.h"
#include "game/core/content/ItemDatabase.h"
#include "game/ui/feedback/Printer.h"

namespace tarnwick {

namespace {

Pet ReadPet(const ContentEntry& entry, const ItemDatabase& items) {
    Pet pet{.petId = entry.Text("id"),
            .petName = entry.Text("name"),
            .petDescription = entry.Text("description"),
            .medal = items.ResolveItem(entry, entry.Text("medal")),
            .sheet = entry.Text("sheet")};
    // The sort in the constructor dereferences the parsed id without a check, so ids that are not
    // numbers have to be stopped here.
    if (!ParseInt(pet.petId)) entry.Fail("'id' must be a whole number");
    pet.rarity = pet.medal->petMedalRarity;
    if (pet.rarity == Pet::Rarity::None) entry.Fail("its medal has no rarity");
    for (const ContentEntry& skin : entry.Entries("skins")) {
        pet.skins.push_back({skin.Text("id"), skin.Picture("icon"), skin.Flag("main")});
    }
    // A missing main skin only causes a warning, and the pet is still loaded.
    if (!pet.GetMainSkin().isMainSkin) {
        Printer::Warning(fmt::format("The pet {} does not contain a main skin.", pet.petName));
    }
    return pet;
}

}  // namespace

PetDatabase::PetDatabase(const ItemDatabase& items) {
    ReadContent("Pets", "pet", [&](const ContentEntry& entry) {
        petsList.push_back(&petDictionary.Add(entry.Text("id"), ReadPet(entry, items), entry));
    });
    // Compares numbers, not text, so id "10" comes after "9" instead of before "2".
    std::ranges::stable_sort(petsList, {}, [](const Pet* pet) { return *ParseInt(pet->petId); });
    Printer::Print(fmt::format("Loaded: {} pets", petsList.size()));
}

const Pet* PetDatabase::GetPetById(const std::string& id) const { return petDictionary.Find(id); }

const Pet* PetDatabase::GetPetByName(std::string_view name) const { return FindBy(petsList, &Pet::petName, name); }

}  // namespace tarnwick
