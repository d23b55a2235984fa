#pragma once

#include <string>
#include <string_view>

namespace tarnwick {

struct Player;
struct ShopItem;

// An offer that raises one level of the record, step by step, up to a maximum.
struct StoreUpgrade {
    static constexpr std::string_view kPearlPotency = "Pearl Potency";

    // Null for an offer of another kind, or with a name that raises nothing.
    static const StoreUpgrade* Of(const ShopItem& offer);

    int& Level() const;
    bool IsMaxed() const { return Level() >= maxLevel; }
    // The lines that follow the offer's description: what it does now and, below the maximum, after the purchase.
    std::string DescribeEffect() const;

    std::string_view name;
    int Player::*level;
    int maxLevel;
    double (*price)(int level);
    // The effect at a level, and the lines that tell it now and after the purchase.
    int (*effect)(int level);
    std::string_view nowLine;
    std::string_view nextLine;
};

}  // namespace tarnwick
