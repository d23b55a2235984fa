#include <fmt/core.h>

#include "base/Changed.h"
#include "engine/widgets/Widgets.h"
#include "game/activities/combat/CombatManager.h"
#include "game/activities/combat/SlayerInterface.h"
#include "game/activities/combat/StageObject.h"
#include "game/core/player/PlayerManager.h"

namespace tarnwick {

// Stands in the top bar while a minimised fight goes on behind the main screen: it names the stage and the monster's
// level, and a tap brings the fight back.
class FightReminder : public Component {
    void Awake() override {
        object.SetScale(0);
        Widget<Button>().OnClick(this, [] { SlayerInterface::instance->MinimizeInterface(false); });
    }

    void Update() override {
        const CombatManager& fight = *CombatManager::instance;
        const bool behind = PlayerManager::instance->inCombat && fight.stageObject && !fight.object.IsShown();
        object.SetScale(behind ? 1 : 0);
        if (!behind || !shown.To(fight.stageObject, fight.EndlessLevel())) return;
        text.SetText(fmt::format("{} ({})", fight.stageObject->stage.stageName, fight.EndlessLevel()));
    }

    Text& text = Widget<Text>("fightText");
    Changed<const StageObject*, int> shown;
};

REGISTER_COMPONENT(FightReminder);

}  // namespace tarnwick
