#pragma once

#include <vector>

#include "engine/widgets/Widgets.h"

namespace tarnwick {

// The panel that slides up from the tab bar, with an entry for each skill and a button that starts every idle node.
class SkillMenu : public Component, public Single<SkillMenu> {
public:
    void ToggleMenu();
    bool GetMenuOpen() const { return menuOpen; }

private:
    void Awake() override;
    void Update() override;
    void StartAllButton() { StartRoutine(StartAll()); }
    Routine StartAll();

    Object& panel = Widget<Object>("panel");
    const float speed = Setting("speed", 1200.f);
    // Where the panel is while closed.
    const Vec2 initialPosition = panel.Offset();
    bool menuOpen = false;
};

}  // namespace tarnwick
