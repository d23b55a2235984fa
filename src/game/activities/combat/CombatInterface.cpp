/*
 * Shows and hides a fight screen through its scale. Showing it points CombatManager at this
 * screen's own health bars, so the fight drives the bars of the screen in use. Leaving goes
 * through a prompt first.
 */
#include "game/activities/combat/CombatInterface.h"

#include "engine/scene/Runtime.h"
#include "game/activities/combat/AbilityButton.h"
#include "game/activities/combat/CombatManager.h"
#include "game/activities/combat/EnemyHealthbar.h"
#include "game/ui/feedback/PlayerHealthbar.h"
#include "game/ui/prompts/ConfirmationPrompt.h"

namespace tarnwick {

void CombatInterface::Awake() {
    leaveButton.OnClick(this, &CombatInterface::AskToLeave);
    object.SetScale(0);
}

// While the introduction lets only the attack through, leaving is greyed as a style without a weapon is.
void CombatInterface::UpdateView() { leaveButton.SetInteractable(Input::Reaches(leaveButton)); }

void CombatInterface::ShowInterface(bool state) {
    object.SetScale(state ? 1 : 0);
    if (!state) return;
    // Must be set before the first monster loads, as its name is written through this pointer.
    // Hiding the screen leaves it in place.
    CombatManager::instance->enemyHealthbar = &Widget<EnemyHealthbar>();
    CombatManager::instance->playerHealthbar = &Widget<PlayerHealthbar>();
    for (AbilityButton* ability : object.FindAll<AbilityButton>()) ability->Initialize();
}

void CombatInterface::AskToLeave() {
    // If the fight is already closing when the player confirms, HandleCombatEnd ignores the call.
    ConfirmationPrompt::instance->ShowDecision(leaveText, Bind([] { CombatManager::instance->HandleCombatEnd(true); }));
}

}  // namespace tarnwick
