#pragma once

#include "engine/widgets/Widgets.h"

namespace tarnwick {

class StageObject;

// Stops a wounded hero on the way into a fight, and offers a full heal.
class HealthWarningMenu : public Component, public Single<HealthWarningMenu> {
public:
    // `stage` is the card that asked.
    void ShowScreen(bool state, StageObject* stage = nullptr);

private:
    void Awake() override;
    void UpdateView() override;
    void EnterAnyway();
    void ShowAd();

    Button& viewAdButton = Widget<Button>("viewAdButton");
    StageObject* stageObject = nullptr;
};

}  // namespace tarnwick
