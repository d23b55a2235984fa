#pragma once

#include "base/Changed.h"
#include "engine/widgets/Widgets.h"
#include "game/progression/achievements/Achievement.h"

namespace tarnwick {

// One achievement's row. It watches its statistic even while it is out of view, to announce a level that is reached.
class AchievementObject : public Component {
public:
    void SetAchievement(Achievement value);
    bool CanClaim() const { return currentLevelDone; }

private:
    void Awake() override { claimButton.OnClick(this, &AchievementObject::ClaimReward); }
    void Update() override { CheckProgress(); }
    void CheckProgress();
    void UpdateView() override;
    void ClaimReward();

    Button& claimButton = Widget<Button>("claimButton");
    Object& stars = Widget<Object>("stars");
    Slider& progressBar = Widget<Slider>();
    Text& progressText = Widget<Text>("progressText");

    Achievement achievement;
    int currentLevel = 0;
    double currentProgress = 0;
    bool currentLevelDone = false;
    Changed<int, double> shown;
};

}  // namespace tarnwick
