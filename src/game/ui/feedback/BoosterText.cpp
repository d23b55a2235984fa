/*
 * Writes a line each for the XP and the item booster while they run. UpdateView reads both
 * multipliers and both times, and builds the text again only when one of these four has changed.
 */
#include <fmt/core.h>

#include "base/Changed.h"
#include "engine/widgets/Widgets.h"
#include "game/core/player/PlayerManager.h"
#include "game/ui/feedback/Durations.h"

namespace tarnwick {

// A line for each kind of running booster, with its multiplier and its time left.
class BoosterText : public Component {
    void UpdateView() override {
        const PlayerManager& manager = *PlayerManager::instance;
        const int xpBoost = manager.GetActiveBooster(Item::ItemType::XpBooster);
        const int itemBoost = manager.GetActiveBooster(Item::ItemType::ItemBooster);
        const int xpBoostEnd = manager.GetLowestActiveBooster(Item::ItemType::XpBooster);
        const int itemBoostEnd = manager.GetLowestActiveBooster(Item::ItemType::ItemBooster);
        if (!shown.To(xpBoost, itemBoost, xpBoostEnd, itemBoostEnd)) return;

        std::string lines;
        if (xpBoost > 1) lines = fmt::format("XP: {}x ({})", xpBoost, Durations::Clock(xpBoostEnd));
        // A multiplier of 1 or less counts as no booster. The line break goes in only between two
        // lines, so XP at 2 with items at 1 gives the XP line alone, and with neither running the
        // text is cleared.
        if (xpBoost > 1 && itemBoost > 1) lines += "\n";
        if (itemBoost > 1) lines += fmt::format("Items: {}x ({})", itemBoost, Durations::Clock(itemBoostEnd));
        text.SetText(lines);
    }

    Text& text = Widget<Text>();
    Changed<int, int, int, int> shown;
};

REGISTER_COMPONENT(BoosterText);

}  // namespace tarnwick
