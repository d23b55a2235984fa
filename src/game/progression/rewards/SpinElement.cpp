/*
 * Draws one slot of the wheel from the reward and the flag handed to it, and opens the item's card
 * on a click.
 */
#include "game/progression/rewards/SpinElement.h"

#include "game/hero/items/CardMenu.h"
#include "game/ui/feedback/Formatter.h"
#include "game/ui/feedback/ItemIcon.h"
#include "game/ui/windows/InterfaceManager.h"

namespace tarnwick {

REGISTER_COMPONENT(SpinElement);

void SpinElement::Show(const SpinReward& value, bool chosen) {
    constexpr float kChosenScale = 1.15f;
    // Dark enough for blue icons to stand out.
    constexpr float kRestingShade = 0.65f;
    reward = value;
    object.SetBackground(chosen ? InterfaceManager::uiGreen : InterfaceManager::uiMainColor.Shaded(kRestingShade));
    object.SetBorder(chosen ? Color::White() : kInk);
    object.SetScale(chosen ? kChosenScale : 1);
    ShowItemIcon(image, *reward.item);
    // The number is formatted again only when the amount differs from the one last shown.
    if (shownAmount.To(reward.amount)) text.SetText(Formatter::FormatNumber(reward.amount));
}

// Dereferences the stored item, so Show must have run first.
void SpinElement::InspectElement() { CardMenu::instance->ShowItemCard(*reward.item, false, false); }

}  // namespace tarnwick
