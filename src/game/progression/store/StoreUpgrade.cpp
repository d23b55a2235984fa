/*
 * Holds the tables of upgrades that the store sells, each row tying an offer's name to a level in
 * the player's record, a price and an effect. Of finds the row for an offer. Level and
 * DescribeEffect then read the live record through that row's member pointer, so the rows hold no
 * progress and can be constant.
 */
#include "game/progression/store/StoreUpgrade.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "game/core/content/Formulas.h"
#include "game/core/content/ShopItem.h"
#include "game/core/player/PlayerManager.h"
#include "game/progression/prestige/PrestigeManager.h"

namespace tarnwick {
namespace {

double GetOfflineTimerPrice(int level) { return 100.0 * level; }

double GetSteppedPrice(int level) { return 100.0 * level + 100; }

template <int kTier>
double GetPrestigeUpgradePrice(int level) {
    // Ten to the power kTier + 1, doubled for each level: tier 1 at level 3 costs 100 * 8 = 800.
    return std::ldexp(std::pow(10.0, kTier + 1), level);
}

template <int kFirst, int kStep = 1>
int Rising(int level) {
    // Rising<0, 50> at level 3 gives 0 + 50 * 3 = 150.
    return kFirst + kStep * level;
}

constexpr StoreUpgrade Hoarder(std::string_view name, int Player::*level) {
    return {name,
            level,
            PrestigeManager::kMaxUpgradeLevel,
            GetPrestigeUpgradePrice<1>,
            Rising<1>,
            "\n-Tier: {}",
            "\n-Next tier: {}"};
}

constexpr StoreUpgrade kUpgrades[] = {
    {"Offline Timer", &Player::offlineTimerLevel, 24, GetOfflineTimerPrice, Rising<0>, "\n-Time: {} hour(s)",
     "\n-Next time: {} hour(s)"},
    {"Auto-Tapper Speed", &Player::autoTapperLevel, 6, GetSteppedPrice, Rising<4>, "\n-Speed: {}/sec",
     "\n-Next Speed: {}/sec"},
    {"Pet Attack Speed", &Player::petAttackSpeedLevel, 9, GetSteppedPrice, Rising<1>, "\n-Speed: {}/sec",
     "\n-Next Speed: {}/sec"},
    {"Mission Rewards", &Player::missionRewardsLevel, 20, GetSteppedPrice, Rising<0, 50>, "\n-Boost: {}%",
     "\n-Next boost: {}%"},
};

constexpr StoreUpgrade kPrestigeUpgrades[] = {
    Hoarder("Weapon Hoarder", &Player::prestigeWeaponLevel),
    Hoarder("Armor Hoarder", &Player::prestigeArmorLevel),
    Hoarder("Resource Hoarder", &Player::prestigeResourceLevel),
    Hoarder("Material Hoarder", &Player::prestigeMaterialLevel),
    Hoarder("Food Hoarder", &Player::prestigeFoodLevel),
    {StoreUpgrade::kPearlPotency, &Player::prestigePearlLevel, PrestigeManager::kMaxUpgradeLevel,
     GetPrestigeUpgradePrice<5>, Formulas::GetPearlLevelBoost, "\n-Boost: {}%", "\n-Next boost: {}%"},
};

}  // namespace

const StoreUpgrade* StoreUpgrade::Of(const ShopItem& offer) {
    // Stays empty for the other sections, so the search finds nothing and the result is null.
    std::span<const StoreUpgrade> table;
    if (offer.purchaseSection == ShopItem::PurchaseSection::Upgrade) table = kUpgrades;
    if (offer.purchaseSection == ShopItem::PurchaseSection::PrestigeUpgrade) table = kPrestigeUpgrades;
    const auto found = std::ranges::find(table, offer.name, &StoreUpgrade::name);
    return found == table.end() ? nullptr : &*found;
}

// Refers to the player's own field, so an assignment to the result changes the record.
int& StoreUpgrade::Level() const { return PlayerManager::instance->player.*level; }

std::string StoreUpgrade::DescribeEffect() const {
    // The level is held between 0 and maxLevel for the first line. Auto-Tapper Speed at level 2
    // reads 6/sec now and 7/sec next; at level 6, its maximum, the second line is left out.
    const std::string now = fmt::format(fmt::runtime(nowLine), effect(std::clamp(Level(), 0, maxLevel)));
    return IsMaxed() ? now : now + fmt::format(fmt::runtime(nextLine), effect(std::max(Level(), 0) + 1));
}

}  // namespace tarnwick
