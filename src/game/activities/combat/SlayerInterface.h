#pragma once

#include "base/Changed.h"
#include "game/activities/combat/CombatInterface.h"

namespace tarnwick {

// The fight screen of the slayer stages. An endless fight can be minimised, and goes on behind the main screen.
class SlayerInterface : public CombatInterface, public Single<SlayerInterface> {
public:
    void ShowInterface(bool state) override;
    void MinimizeInterface(bool minimize);

private:
    void Awake() override;
    void UpdateView() override;

    Text& titleText = Widget<Text>("titleText");
    Button& minimizeButton = Widget<Button>("minimizeButton");
    Changed<double> shownLevel;
};

}  // namespace tarnwick
