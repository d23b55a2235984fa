#pragma once

#include <vector>

#include "base/Changed.h"
#include "base/DateTime.h"
#include "engine/widgets/Widgets.h"

namespace tarnwick {

class MissionObject;

// The missions pane: a card for each slot, the buttons that act on them all, and the badge on the pane's tab.
class MissionMenu : public Component, public Single<MissionMenu> {
public:
    // Gives every card its slot's mission from the record.
    void LoadMissions();
    // Sorts the cards, finished missions first, and shows those of the slots owned.
    void UpdateMissionObjects();
    // In their current order. A copy, because changing a mission sorts them anew.
    std::vector<MissionObject*> Cards() const { return missionObjects; }

private:
    void Awake() override;
    void Update() override;
    void UpdateView() override;
    void HandleIndicator();
    void UnlockNewElement();

    Object& cardArea = Widget<Object>("cardArea");
    Button& unlockMissionButton = Widget<Button>("unlockMissionButton");

    std::vector<MissionObject*> missionObjects;
    Changed<DateTime> clock;
};

}  // namespace tarnwick
