/*
 * Shows one input as held over needed, in red when short, and touches the widgets only when a
 * compared value changes. SetInput must come before the first UpdateObject, which reads the item.
 */
#include "game/activities/skilling/RequiredItem.h"

#include "game/core/AppSettings.h"
#include "game/core/player/PlayerManager.h"
#include "game/ui/feedback/Formatter.h"
#include "game/ui/feedback/ItemIcon.h"

namespace tarnwick {
namespace {

// Pure red cannot be read on the darker skill colours.
constexpr Color kShortColor = Color::Hex(0xff6b6b);

}  // namespace

REGISTER_COMPONENT(RequiredItem);

void RequiredItem::UpdateObject(int multiplier) {
    const PlayerManager& manager = *PlayerManager::instance;
    const double held = manager.GetItemCount(*input.item);
    const double needed = input.count * multiplier;
    // Holding some of the item, even below its level, is enough to show the real icon and counts.
    const bool unknown = held == 0 && input.item->GetRequiredLevel() > manager.GetLevel(input.item->skill);
    // The display setting is compared too, so that switching it redraws unchanged counts.
    if (!shown.To(held, needed, unknown, AppSettings::largeNumberDisplayEnabled)) return;

    if (unknown) {
        image.SetSprite(lockedSprite);
        image.SetColor(Color::White());
        text.SetText("?");
    } else {
        ShowItemIcon(image, *input.item);
        text.SetText(Formatter::FormatNumber(held) + "/" + Formatter::FormatNumber(needed));
    }
    text.SetColor(held >= needed ? Color::White() : kShortColor);
}

}  // namespace tarnwick
