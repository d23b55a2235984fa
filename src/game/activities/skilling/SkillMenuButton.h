#pragma once

#include "engine/widgets/Widgets.h"

namespace tarnwick {

// The first button of the tab bar. It leads back to the skills from any other pane, and there works the skill menu.
class SkillMenuButton : public Component, public Single<SkillMenuButton> {
public:
    void ToggleMenu(bool playSound);
    // Silently, and only when the menu is open.
    void CloseMenu();

private:
    void Awake() override;

    Image& icon = Widget<Image>("icon");
    const Sprite closedSprite = icon.GetSprite();
    const Sprite openSprite = Setting<Sprite>("openSprite");
};

}  // namespace tarnwick
