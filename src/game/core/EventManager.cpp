#include "game/core/EventManager.h"

#include "game/core/content/ItemDatabase.h"
#include "game/core/startup/GameManager.h"

namespace tarnwick::EventManager {
namespace {

using Formulas::Month;

constexpr Season kSeasons[] = {
    {"Halloween", &GameSettings::halloween, Month::October, &ItemDatabase::candyCorn,
     "Happy Halloween! You can gain 100 free candy corn each day by simply playing the game! Another 50 candy corn can "
     "be earned by completing all daily challenges! You can spend your candy corn in the shop!\n\nSkilling: 0.01% "
     "chance\nMonsters: 10% chance\nBosses: 100% chance\nPet Missions: 100% chance\n\nFree candy corn earned today: "},
    {"Christmas", &GameSettings::christmas, Month::December, &ItemDatabase::giftBox,
     "Merry Christmas! You can gain 100 free gift boxes each day by simply playing the game! Another 50 gift boxes can "
     "be earned by completing all daily challenges! You can spend your gift boxes in the shop!\n\nSkilling: 0.01% "
     "chance\nMonsters: 10% chance\nBosses: 100% chance\nPet Missions: 100% chance\n\nFree gift boxes earned today: "},
    {"Valentine's Day", &GameSettings::valentines, Month::February, &ItemDatabase::candyHeart,
     "Happy Valentine's Day! You can gain 100 free candy hearts each day by simply playing the game! Another 50 candy "
     "hearts can be earned by completing all daily challenges! You can spend your candy hearts in the shop!\n\n"
     "Skilling: 0.01% chance\nMonsters: 10% chance\nBosses: 100% chance\nPet Missions: 100% chance\n\nFree candy "
     "hearts earned today: "},
    {"Easter", &GameSettings::easter, Month::April, &ItemDatabase::easterEgg,
     "Happy Easter! You can gain a 100 free Easter eggs each day by simply playing the game! Another 50 Easter eggs "
     "can "
     "be earned by completing all daily challenges! You can spend your Easter eggs in the shop!\n\nSkilling: 0.01% "
     "chance\nMonsters: 10% chance\nBosses: 100% chance\nPet Missions: 100% chance\n\nFree Easter eggs earned "
     "today: "},
};

Month CurrentMonth() { return static_cast<Month>(GameManager::instance->GetUtcNow().Month()); }

}  // namespace

Season::Phase Season::GetPhase() const {
    const GameSettings::Season& calendar = GameSettings::Get().*months;
    const Month month = CurrentMonth();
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
        if (season.holidayMonth == CurrentMonth()) return &season.GetCurrency();
    }
    return nullptr;
}

}  // namespace tarnwick::EventManager
