#pragma once

#include "engine/widgets/Widgets.h"
#include "game/hero/enchants/Loadout.h"

namespace tarnwick {

// One row of the loadout window: the enchants that a loadout holds, and the buttons that save and equip it.
class LoadoutElement : public Component {
public:
    void SetElement(Loadout shown);

private:
    void Awake() override;
    void UpdateView() override;
    void SaveLoadoutCheck();
    void SaveLoadout();
    void ApplyLoadoutCheck();
    void ApplyLoadout();

    Text& titleText = Widget<Text>("titleText");
    Text& costText = Widget<Text>("costText");
    Button& applyButton = Widget<Button>("applyButton");
    Object& slotArea = Widget<Object>("slotArea");

    Loadout loadout;
    double cost = 0;
};

}  // namespace tarnwick
