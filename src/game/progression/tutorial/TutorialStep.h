#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace tarnwick {

class Button;

// One step of the introduction, as the scene file describes it. That file explains the settings.
class TutorialStep : public Component {
public:
    enum class OwnAction { None, FadeIntoGame, DropCover, GrantToolMoney, ToggleSkillMenu, ShowTasks, CloseCard };

    // The one control that can be tapped; null when there is none.
    Button* FindTarget() const;
    // Without a condition, a tap on the target ends the step, or one on the bubble when there is no target.
    bool HasCondition() const { return condition != Condition::None; }
    bool ConditionHolds() const;
    // Nothing that the player taps ends it: a timer, a fade or the fight does.
    bool WaitsOnTheGame() const { return HasCondition() && (targetPath.empty() || !marksTarget); }

    const std::string text = Setting<std::string>("say");
    const bool openSpeechBubble = Setting("openSpeechBubble", true);
    const bool marksTarget = Setting("marked", true);
    const float bubbleY = Setting("bubbleY", 0.f);
    const OwnAction ownAction = ReadAction();

private:
    enum class Condition {
        None,
        TimerOver,
        Started,
        ToolReady,
        AutoActive,
        Held,
        Unlocked,
        StageOpen,
        Equipped,
        Fighting,
        FightOver,
        Never
    };

    OwnAction ReadAction() const;
    Condition ReadCondition() const;

    const std::string targetPath = Setting<std::string>("target");
    const std::string itemName = Setting<std::string>("item");
    const Condition condition = ReadCondition();
};

}  // namespace tarnwick
