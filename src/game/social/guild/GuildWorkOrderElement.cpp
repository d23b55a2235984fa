/*
 * Fills one row with a work order's item and a slider for the amount reached, or hides the row.
 */
#include "game/social/guild/GuildWorkOrderElement.h"

#include "game/core/content/ItemDatabase.h"
#include "game/ui/feedback/ItemIcon.h"

namespace tarnwick {

REGISTER_COMPONENT(GuildWorkOrderElement);

void GuildWorkOrderElement::SetElement(const backend::GuildWorkOrder* workOrder) {
    // A missing order and an unknown item both end as null here, so the one check below covers
    // them.
    const Item* item = workOrder ? ItemDatabase::instance->GetItemById(workOrder->itemId) : nullptr;
    object.SetActive(item != nullptr);
    if (!item) return;
    ShowItemIcon(itemImage, *item);
    title.SetText("Work Order: " + item->name);
    slider.SetRange(0, static_cast<float>(workOrder->requiredAmount));
    slider.SetValue(static_cast<float>(workOrder->amount));
}

}  // namespace tarnwick
