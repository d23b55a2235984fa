/*
 * Works out from the server's month which seasonal event is on and which item is its currency.
 * kSeasons holds member pointers rather than values, so event months and items are looked up in
 * GameSettings and ItemDatabase at each call. ItemDatabase::instance must exist before a currency
 * is asked for.
 */
#include "game/core/EventManager.h"

#include "game/core/content/ItemDatabase.h"
#include "game/core/startup/GameManager.h"

namespace tarnwick::EventManager {
namespace {

using Formulas::Month;

constexpr Season kSeasons[] = {
    {"Halloween", &GameSettings::halloween, Month::October, &ItemDatabase::candyCorn, "Happy Halloween! You can gain",
     "candy corn"},
    {"Christmas", &GameSettings::christmas, Month::December, &ItemDatabase::giftBox, "Merry Christmas! You can gain",
     "gift boxes"},
    {"Valentine's Day", &GameSettings::valentines, Month::February, &ItemDatabase::candyHeart,
     "Happy Valentine's Day! You can gain", "candy hearts"},
    {"Easter", &GameSettings::easter, Month::April, &ItemDatabase::easterEgg, "Happy Easter! You can gain a",
     "Easter eggs"},
};

Month CurrentMonth() { return static_cast<Month>(GameManager::instance->GetUtcNow().Month()); }

}  // namespace

Season::Phase Season::GetPhase() const {
    const GameSettings::Season& calendar = GameSettings::Get().*months;
    const Month month = CurrentMonth();
    // The event month is tested first, so a calendar with the same month for event and shop gives
    // Event, not ShopOnly.
    if (month == calendar.eventMonth) return Phase::Event;
    return month == calendar.shopMonth ? Phase::ShopOnly : Phase::Closed;
}

const Item& Season::GetCurrency() const { return *(ItemDatabase::instance->*currency); }

std::span<const Season> Seasons() { return kSeasons; }

const Item* GetCurrentActiveEventCurrency() {
    const Month month = CurrentMonth();
    for (const Season& season : kSeasons) {
        if ((GameSettings::Get().*season.months).eventMonth == month) return &season.GetCurrency();
    }
    return nullptr;
}

const Item* GetHolidayCurrency() {
    for (const Season& season : kSeasons) {
        // Compares with the fixed month in kSeasons: October gives candyCorn even when the
        // settings place the Halloween event elsewhere, and March gives null.
        if (season.holidayMonth == CurrentMonth()) return &season.GetCurrency();
    }
    return nullptr;
}

}  // namespace tarnwick::EventManager
