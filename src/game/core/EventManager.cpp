#include "game/core/EventManager.h"

#include "game/core/content/GameSettings.h"
#include "game/core/content/ItemDatabase.h"
#include "game/core/startup/GameManager.h"

namespace tarnwick {

const Item* EventManager::GetCurrentActiveEventCurrency() {
    const GameSettings& settings = GameSettings::Get();
    const ItemDatabase& items = *ItemDatabase::instance;
    const std::pair<GameSettings::Season, const Item*> events[] = {{settings.halloween, items.candyCorn},
                                                                   {settings.christmas, items.giftBox},
                                                                   {settings.valentines, items.candyHeart},
                                                                   {settings.easter, items.easterEgg}};
    const auto month = static_cast<Formulas::Month>(GameManager::instance->GetUtcNow().Month());
    for (const auto& [season, currency] : events) {
        if (season.eventMonth == month) return currency;
    }
    return nullptr;
}

}  // namespace tarnwick
