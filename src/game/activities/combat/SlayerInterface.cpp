/*
 * Adds the slayer level, an experience bar and a minimise button to the fight screen of
 * CombatInterface. Each override runs the base version first and then does its own part.
 */
#include "game/activities/combat/SlayerInterface.h"

#include "game/activities/combat/CombatManager.h"
#include "game/activities/combat/StageObject.h"
#include "game/core/player/PlayerManager.h"
#include "game/ui/feedback/ExperienceBar.h"
#include "game/ui/feedback/Formatter.h"
#include "game/ui/windows/TabbedWindowSkills.h"

namespace tarnwick {
namespace {

constexpr auto kSlayer = SkillsList::Skills::Slayer;

}  // namespace

REGISTER_COMPONENT(SlayerInterface);

void SlayerInterface::Awake() {
    CombatInterface::Awake();
    Widget<ExperienceBar>().SetSkill(kSlayer);
    minimizeButton.OnClick(this, [this] { MinimizeInterface(true); });
}

void SlayerInterface::ShowInterface(bool state) {
    CombatInterface::ShowInterface(state);
    // Read on hiding as well as on showing, so CombatManager must already hold a stage object
    // whenever this is called.
    const EnemyGroup& group = CombatManager::instance->stageObject->stage.enemyGroup;
    minimizeButton.SetActive(group.enemyGroupType == EnemyGroup::EnemyGroupType::SLAYER_MONSTER &&
                             PlayerManager::instance->player.introductionFinished);
}

void SlayerInterface::UpdateView() {
    CombatInterface::UpdateView();
    const double level = PlayerManager::instance->GetLevel(kSlayer);
    // The title is built again just when the level differs from the one shown last.
    if (shownLevel.To(level)) titleText.SetText(SkillsList::GetName(kSlayer) + ": " + Formatter::FormatNumber(level));
}

void SlayerInterface::MinimizeInterface(bool minimize) {
    // Passing false brings the battle back and leaves the tabs as they are.
    CombatManager::instance->ShowBattle(!minimize);
    if (minimize) TabbedWindowSkills::instance->ActivateContentPane(0, true);
}

}  // namespace tarnwick
