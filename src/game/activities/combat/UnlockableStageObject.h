#pragma once

#include "base/Changed.h"
#include "game/activities/combat/StageObject.h"

namespace tarnwick {

// A card of the slayer pane: locked by the slayer level, then waiting for a tap that unlocks it, then open.
class UnlockableStageObject : public StageObject {
public:
    bool CanBeUnlockedIn(SkillsList::Skills skill) const override;

    // The whole card, which takes the tap that unlocks the stage.
    Button& button = Widget<Button>();

protected:
    void Awake() override;
    void UpdateView() override;

private:
    enum class State { Locked, ReadyToUnlock, Open };

    State CurrentState() const;
    void ShowState(State state);
    double RequiredLevel() const;

    Object& lockImage = Widget<Object>("lockImage");
    Object& readyImage = Widget<Object>("readyImage");
    Object& openControls = Widget<Object>("openControls");
    Object& openExtras = Widget<Object>("openExtras");
    const std::string unlockTitle = Setting<std::string>("unlockTitle");
    const Color cardColor = object.Background();
    Changed<State> shownState;
};

}  // namespace tarnwick
