#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace tarnwick {

class Button;
struct Player;

// The sale of one more mission or loadout slot for platinum.
struct SlotPurchase {
    static constexpr double kCostToUnlockElement = 1000;

    // Shown while there is a slot left to buy, and usable while it can be paid.
    void UpdateButton(Button& button) const;
    // Asks first.
    void Offer(Action onBought) const;

    std::string_view kind;
    int Player::*owned;
    int most;

private:
    bool IsSoldOut() const;
};

}  // namespace tarnwick
