#include "engine/widgets/Widgets.h"
#include "game/core/content/ItemDatabase.h"
#include "game/progression/prestige/PrestigeManager.h"
#include "game/ui/feedback/ItemIcon.h"

namespace tarnwick {

// Shows a padlock on the side bar's prestige button until it leads somewhere, and then a pearl.
class PrestigeMenuButton : public Component {
    void UpdateView() override {
        if (PrestigeManager::IsUnlocked()) return ShowItemIcon(iconImage, *ItemDatabase::instance->prestigePearls);
        iconImage.SetSprite(lockedSprite);
        iconImage.SetColor(Color::White());
    }

    Image& iconImage = Widget<Image>("icon");
    const Sprite lockedSprite = Sprite::Find("Icons/padlock");
};

REGISTER_COMPONENT(PrestigeMenuButton);

}  // namespace tarnwick
