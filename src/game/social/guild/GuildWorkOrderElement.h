#pragma once

#include "backend/GuildDocument.h"
#include "engine/widgets/Widgets.h"

namespace tarnwick {

// How far the guild has come with one work order. It only shows: the backend makes and advances them.
class GuildWorkOrderElement : public Component {
public:
    // Hides the row for none, or for an item that this version does not know.
    void SetElement(const backend::GuildWorkOrder* workOrder);

    // The position in the guild's list of work orders that this row shows.
    const int workOrderId = Setting<int>("workOrderId");

private:
    Image& itemImage = Widget<Image>("icon");
    Text& title = Widget<Text>("title");
    Slider& slider = Widget<Slider>();
};

}  // namespace tarnwick
