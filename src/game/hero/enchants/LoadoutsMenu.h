#pragma once

#include "engine/widgets/Widgets.h"

namespace tarnwick {

// The window with a row for each loadout owned, which also sells further ones.
class LoadoutsMenu : public Component, public Single<LoadoutsMenu> {
public:
    void ShowMenu();

private:
    void Awake() override;
    void UpdateView() override;
    void CloseMenu();
    void LoadLoadouts();

    Object& rows = Widget<Object>("rows");
    Object& noLoadoutsText = Widget<Object>("noLoadoutsText");
    Button& purchaseSlotButton = Widget<Button>("purchaseSlotButton");
};

}  // namespace tarnwick
