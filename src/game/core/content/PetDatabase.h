#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Single.h"
#include "game/core/content/Definitions.h"
#include "game/core/content/Pet.h"

namespace tarnwick {

class ItemDatabase;

// Owns the pets of assets/content/Pets/ and shares them read-only.
class PetDatabase : public Single<PetDatabase> {
public:
    explicit PetDatabase(const ItemDatabase& items);

    // Both give null when nothing matches.
    const Pet* GetPetById(const std::string& id) const;
    const Pet* GetPetByName(std::string_view name) const;

    // In the numeric order of their ids.
    std::vector<const Pet*> petsList;

private:
    Definitions<Pet> petDictionary;
};

}  // namespace tarnwick
