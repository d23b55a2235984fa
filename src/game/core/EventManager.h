#pragma once

#include <span>
#include <string_view>

#include "game/core/content/GameSettings.h"

namespace tarnwick {

class ItemDatabase;
struct Item;

// The seasonal events. Their months are in GameSettings, and the server's clock decides which month it is.
namespace EventManager {

// How much of an event's currency play can find in a day.
inline constexpr int kDailyCurrency = 100;

struct Season {
    enum class Phase { Closed, Event, ShopOnly };

    Phase GetPhase() const;
    const Item& GetCurrency() const;

    // Also the name of its tab in the store.
    std::string_view name;
    GameSettings::Season GameSettings::*months;
    Formulas::Month holidayMonth;
    const Item* ItemDatabase::*currency;
    // The opening of its explanation, and what that calls the currency.
    std::string_view greeting;
    std::string_view currencyName;
};

std::span<const Season> Seasons();

// Null in a month without an event.
const Item* GetCurrentActiveEventCurrency();

// What the challenges and the wheel give in the month of a holiday, whatever the event months are; null otherwise.
const Item* GetHolidayCurrency();

}  // namespace EventManager
}  // namespace tarnwick
