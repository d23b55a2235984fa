/*
 * Finds a pet's skins and works out its rank, combat figures and description. Rank, damage and
 * speed are not stored in the pet: they are asked of PlayerManager on each call, so its instance
 * must exist by then.
 */
#include "game/core/content/Pet.h"

#include <fmt/core.h>

#include <algorithm>

#include "game/core/content/Formulas.h"
#include "game/core/content/Talent.h"
#include "game/core/player/PlayerManager.h"
#include "game/ui/feedback/Formatter.h"

namespace tarnwick {
namespace {

constexpr float kBaseAttacksPerSecond = 5;

}  // namespace

Pet::PetSkin Pet::GetSkinById(std::string_view id) const {
    const auto skin = std::ranges::find(skins, id, &PetSkin::id);
    return skin == skins.end() ? PetSkin{} : *skin;
}

// Gives the first skin flagged as main. Without one, the returned skin has isMainSkin false, which
// is what ReadPet tests.
Pet::PetSkin Pet::GetMainSkin() const {
    const auto skin = std::ranges::find_if(skins, &PetSkin::isMainSkin);
    return skin == skins.end() ? PetSkin{} : *skin;
}

// Dereferences the medal, which ReadPet sets through ResolveItem.
int Pet::GetRank() const { return Formulas::GetPetRank(PlayerManager::instance->GetItemCount(*medal)); }

Pet::PetSkin Pet::GetAppliedSkin() const { return PlayerManager::GetPetSkin(PlayerManager::instance->player, *this); }

// Rank 0 shows zeros throughout, as the boost is multiplied by rank; rank 3 of a Rare pet gives 3
// * 3 * 10 = 90. Damage is the midpoint plus the talent's bonus: 40 and 100 give 70 before the
// bonus.
std::string Pet::GetDescription() const {
    const int rank = GetRank();
    const float speed = rank > 0 ? GetAttacksPerSecond() : 0;
    const float damage = rank > 0 ? WithDamageTalent((GetMinimumDamage() + GetMaximumDamage()) * 0.5f) : 0;
    return fmt::format("A loyal {}. {}\n\nSpeed: {}\nDamage: {}\nHitpoint Boost: {}", petName, petDescription, speed,
                       Formatter::FormatNumberLong(damage), GetHpBoost(rank));
}

// Each talent rank adds one attack per second, so rank 2 gives 7.
float Pet::GetAttacksPerSecond() {
    return kBaseAttacksPerSecond + static_cast<float>(PlayerManager::instance->GetTalentRank(Talent::PetAttackRate));
}

float Pet::GetMinimumDamage() { return static_cast<float>(PlayerManager::instance->GetLowestAccuracy()); }

float Pet::GetMaximumDamage() { return static_cast<float>(PlayerManager::instance->GetHighestAttack()); }

float Pet::WithDamageTalent(float damage) {
    return damage + static_cast<float>(PlayerManager::instance->GetTalentBonus(Talent::PetDamage, damage));
}

}  // namespace tarnwick
