/*
 * Draws the icon of a currency once, on waking, and rewrites its count when that changes.
 */
#include "base/Changed.h"
#include "engine/widgets/Widgets.h"
#include "game/core/content/ItemDatabase.h"
#include "game/core/player/PlayerManager.h"
#include "game/ui/feedback/Formatter.h"
#include "game/ui/feedback/ItemIcon.h"

namespace tarnwick {

// Shows how much the player holds of the currency that the setting `item` names.
class Holding : public Component {
    void Awake() override {
        // The icon below and UpdateView both dereference the item, so an unknown name is reported
        // first.
        if (!item) object.Fail("there is no such item");
        ShowItemIcon(Widget<Image>(), *item);
    }

    void UpdateView() override {
        const double count = PlayerManager::instance->GetItemCount(*item);
        if (shown.To(count)) countText.SetText(Formatter::FormatNumber(count));
    }

    // Looked up once, during construction, and so already set when Awake checks it.
    const Item* item = ItemDatabase::instance->GetItemByName(Setting<std::string>("item"));
    Text& countText = Widget<Text>();
    Changed<double> shown;
};

REGISTER_COMPONENT(Holding);

}  // namespace tarnwick
