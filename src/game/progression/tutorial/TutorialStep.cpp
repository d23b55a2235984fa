/*
 * Turns the words of a step's settings into enum values and answers the two questions that the
 * tutorial's manager keeps asking: which button the step points at, and whether its outcome is
 * there. Both answers are worked out afresh from the scene and the player's state at each call, so
 * nothing here remembers progress.
 */
#include "game/progression/tutorial/TutorialStep.h"

#include <algorithm>
#include <span>

#include "base/Strings.h"
#include "engine/widgets/Button.h"
#include "game/activities/combat/BattleArea.h"
#include "game/activities/combat/StageObject.h"
#include "game/core/ObjectManager.h"
#include "game/core/content/Formulas.h"
#include "game/core/content/ItemDatabase.h"
#include "game/core/player/PlayerManager.h"

namespace tarnwick {
namespace {

// In the order of the two enumerations.
constexpr std::string_view kActionNames[] = {
    "", "FadeIntoGame", "DropCover", "GrantToolMoney", "ToggleSkillMenu", "ShowTasks", "CloseCard"};
constexpr std::string_view kConditionNames[] = {"",           "TimerOver", "Started",   "ToolReady",
                                                "AutoActive", "Held",      "Unlocked",  "StageOpen",
                                                "Equipped",   "Fighting",  "FightOver", "Never"};

template <class Enum>
Enum Choose(std::span<const std::string_view> names, const std::string& name, const Object& step) {
    // The position in the table becomes the enum value: "ShowTasks" stands at index 5, which is
    // OwnAction::ShowTasks. A name added to the table but not at the same place in the enum shifts
    // the meaning of those after it.
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) step.Fail("a tutorial step knows no " + name);
    return static_cast<Enum>(found - names.begin());
}

}  // namespace

REGISTER_COMPONENT(TutorialStep);

// Runs while the step's members are initialised, so a misspelt name shows when the step is built,
// not when it is reached.
TutorialStep::OwnAction TutorialStep::ReadAction() const {
    return Choose<OwnAction>(kActionNames, Setting<std::string>("action"), object);
}

TutorialStep::Condition TutorialStep::ReadCondition() const {
    return Choose<Condition>(kConditionNames, Setting<std::string>("until"), object);
}

Button* TutorialStep::FindTarget() const {
    if (targetPath.empty()) return nullptr;
    Object* found = &SceneRoot();
    // Each id is looked up inside the object found before it, so a path "a/b" means the b within
    // a.
    for (const std::string& id : Split(targetPath, '/')) found = &found->Widget<Object>(id);
    return found->FindFirst<Button>();
}

bool TutorialStep::ConditionHolds() const {
    PlayerManager& hero = *PlayerManager::instance;
    // Looked up only by the cases that need it: the fight conditions use no item, and StageOpen
    // puts a stage's name in the same setting.
    const auto item = [this]() -> const Item& {
        const Item* named = ItemDatabase::instance->GetItemByName(itemName);
        if (!named) object.Fail("there is no item " + itemName);
        return *named;
    };
    switch (condition) {
        case Condition::TimerOver: return !hero.GetItemTimer(item());
        // However the cycle was started, and even if it has ended already.
        case Condition::Started: return hero.GetItemTimer(item()) || hero.GetItemCountIncludeGear(item()) > 0;
        case Condition::ToolReady:
            return hero.GetToolLevel(*ItemDatabase::instance->GetToolOfSkill(item().skill)) >=
                   Formulas::GetToolLevelToUnlockAuto(item().GetRequiredLevel());
        case Condition::AutoActive: return hero.ItemAutoActive(item());
        case Condition::Held: return hero.GetItemCount(item()) > 0;
        case Condition::Unlocked: return hero.ResourceElementUnlocked(item().itemId);
        case Condition::StageOpen: {
            // `item` names the stage here.
            const StageObject* stage = ObjectManager::instance->GetStageObjectByName(itemName);
            if (!stage) object.Fail("there is no stage " + itemName);
            return hero.StageElementUnlocked(stage->stage.stageId);
        }
        case Condition::Equipped: return hero.HasItemEquipped(item());
        // Not the opposite of FightOver: in combat without an active monster, neither holds.
        case Condition::Fighting: return BattleArea::instance->activeMonster != nullptr;
        case Condition::FightOver: return !hero.inCombat;
        case Condition::None:
        case Condition::Never: break;
    }
    // A step with None ends by a tap, and one with Never when something else advances it, as the
    // fade does.
    return false;
}

}  // namespace tarnwick
