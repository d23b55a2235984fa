#pragma once

#include "engine/widgets/Widgets.h"
#include "game/hero/RankStars.h"
#include "game/hero/missions/Mission.h"

namespace tarnwick {

// The card of one mission slot. It holds the slot's current mission, and keeps the record in step with it.
class MissionObject : public Component {
public:
    const Mission& GetMission() const { return mission; }
    void LoadMission();
    // Both sort the cards anew. The second draws the slot's next mission.
    void ReplaceMission(Mission next);
    void HandleFinishMission() { ReplaceMission(Mission(missionId)); }
    // Follows the clock. A change of state by time is not stored, since the start time tells it again.
    void UpdateState();

    const int missionId = Setting("missionId", 0);

private:
    void Awake() override;
    void SetMission(Mission next);
    void UpdateObject();
    void UpdateButtons();
    void HandleMainButton();
    void HandleRefreshButton();
    void HandleRushButton();
    void RushWithToken();
    void PromptForRush(bool playPromptSound);

    Text& titleText = Widget<Text>("titleText");
    RankStars& rankStars = Widget<RankStars>();
    Text& slotsText = Widget<Text>("slotsText");
    Text& timeText = Widget<Text>("timeText");
    Object& rewardArea = Widget<Object>("rewardArea");
    Button& missionButton = Widget<Button>("missionButton");
    Button& rushButton = Widget<Button>("rushButton");
    Button& refreshButton = Widget<Button>("refreshButton");
    Object& refreshButtonIconImage = Widget<Object>("refreshButtonIconImage");

    Mission mission;
};

}  // namespace tarnwick
