#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/Sprite.h"
#include "game/core/content/PetRarity.h"

namespace tarnwick {

struct Item;

// A companion that is owned, and ranked, by holding its medals.
struct Pet {
    using Rarity = PetRarity;

    struct PetSkin {
        std::string id;
        Sprite icon;
        bool isMainSkin = false;
    };

    static constexpr int kMaxRank = 5;

    // Both give an empty skin when nothing matches.
    PetSkin GetSkinById(std::string_view id) const;
    PetSkin GetMainSkin() const;

    // The player's side: 0 while the pet is not owned, and the skin that it wears.
    int GetRank() const;
    PetSkin GetAppliedSkin() const;
    int GetHpBoost(int rank) const { return rank * static_cast<int>(rarity) * 10; }
    std::string GetDescription() const;

    // Every pet fights alike, by the hero's statistics and talents.
    static float GetAttacksPerSecond();
    static float GetMinimumDamage();
    static float GetMaximumDamage();
    static float WithDamageTalent(float damage);

    std::string petId;
    std::string petName;
    std::string petDescription;
    Rarity rarity = Rarity::None;
    const Item* medal = nullptr;
    std::vector<PetSkin> skins;

    // With a skin's id appended, the path of that skin's sprite sheet.
    std::string sheet;
};

}  // namespace tarnwick
