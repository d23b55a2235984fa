#include "game/core/content/Enchant.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "base/Numbers.h"
#include "base/Strings.h"
#include "game/core/content/Formulas.h"
#include "game/core/content/ItemDatabase.h"
#include "game/core/player/PlayerManager.h"

namespace tarnwick {
namespace {

constexpr float kArmorBasePrice = 1000;
constexpr float kWeaponBasePrice = 2000;

}  // namespace

float Enchant::GetActiveModifier() const {
    const Item* piece = GetEnchantedItem();
    return piece ? GetModifier() + GetGearModifier(piece->itemTier) : 0;
}

float Enchant::GetActiveModifier(const std::string& enchantId) {
    const Enchant* enchant = ItemDatabase::instance->GetEnchantById(enchantId);
    return enchant ? enchant->GetActiveModifier() : 0;
}

// A stored rank past the last, or below none, can only come from a damaged record. Taken as it stands, it made a
// stage jump skip billions of stages in one go.
int Enchant::GetRank() const { return std::clamp(PlayerManager::instance->GetEnchantLevel(*this), 0, kMaxRank); }

bool Enchant::CanUpgrade() const { return !IsMaxed() && PlayerManager::instance->HasMaterialsToUpgradeEnchant(*this); }

const Item* Enchant::GetEnchantedItem() const {
    const PlayerManager& manager = *PlayerManager::instance;
    return manager.GetItemInSlot(manager.GetEnchantSlot(*this));
}

float Enchant::GetGearModifier(int tier) const {
    const float bonus = enchantGearModifier * (GetModifier() * static_cast<float>(tier - 1) * 0.01f);
    // The tenths are counted in single precision too: there a bonus such as 0.35 is the half that it reads as.
    return static_cast<float>(enchantWholeNumberBonus ? RoundToEven(bonus) : RoundToEven(bonus * 10.f) / 10);
}

float Enchant::GetMaterialAmountToUpgrade(const Item& material) const {
    const ItemDatabase& items = *ItemDatabase::instance;
    const float nextRank = static_cast<float>(GetRank()) + 1;
    if (&material == items.lightParchment || &material == items.heavyParchment) return 10 * nextRank;

    const auto runestones = {items.waterRunestone, items.earthRunestone, items.fireRunestone, items.stormRunestone};
    if (!Contains(runestones, &material)) return 0;
    // The runestones, which are all the materials but the parchment, share the amount.
    return std::pow(10.f, nextRank) / std::max(1.f, static_cast<float>(enchantRequiredMaterials.size()) - 1);
}

float Enchant::GetCostToApply(const Item* equipment) const {
    if (!equipment) return 0;
    const float growth = std::pow(static_cast<float>(equipment->itemTier + 1), static_cast<float>(GetRank()));
    return static_cast<float>(
        RoundToEven(growth * (enchantType == EnchantType::Weapon ? kWeaponBasePrice : kArmorBasePrice)));
}

std::string Enchant::GetDescription(int rank, Color bonusColor) const {
    const std::string bonus = Formulas::GetColoredText(NumberText(GetModifier(rank)), bonusColor);
    return fmt::format(fmt::runtime(description), fmt::arg("bonus", bonus), fmt::arg("chance", chance),
                       fmt::arg("activeTime", activeTime));
}

}  // namespace tarnwick
