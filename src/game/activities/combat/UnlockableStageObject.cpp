/*
 * Works out whether a stage is locked, ready to be unlocked or open, and dresses the card to
 * match. The state is derived afresh at each update from the slayer level and the player's
 * unlocked stages, and ShowState runs when it differs from the one shown.
 */
#include "game/activities/combat/UnlockableStageObject.h"

#include "base/Numbers.h"
#include "game/core/content/Formulas.h"
#include "game/core/player/PlayerManager.h"
#include "game/hero/items/CardMenu.h"

namespace tarnwick {
namespace {

constexpr auto kSlayer = SkillsList::Skills::Slayer;
// How much of the skill's colour a card takes once its level is reached.
constexpr float kSkillColorShare = 0.55f;

}  // namespace

void UnlockableStageObject::Awake() {
    StageObject::Awake();
    // ShowState lets this button take taps just while the stage is ready to be unlocked.
    button.OnClick(this, [this] { CardMenu::instance->ShowUnlockedStageCard(stage, GetStageDescription()); });
}

// Difficulty 0 is the first toggle, so a stage can be unlocked at the level its first difficulty
// needs.
double UnlockableStageObject::RequiredLevel() const { return Formulas::GetStageLevelRequirement(stage.stageTier, 0); }

UnlockableStageObject::State UnlockableStageObject::CurrentState() const {
    const PlayerManager& hero = *PlayerManager::instance;
    // The level is checked first. With a requirement of 20, level 19 is Locked whatever has been
    // unlocked, and level 20 is ReadyToUnlock until the unlock is recorded.
    if (hero.GetLevel(kSlayer) < RequiredLevel()) return State::Locked;
    return hero.StageElementUnlocked(stage.stageId) ? State::Open : State::ReadyToUnlock;
}

bool UnlockableStageObject::CanBeUnlockedIn(SkillsList::Skills skill) const {
    return skill == kSlayer && CurrentState() == State::ReadyToUnlock;
}

void UnlockableStageObject::UpdateView() {
    const State state = CurrentState();
    if (shownState.To(state)) ShowState(state);
    // The base version shows difficulty toggles by level, which matters for an open card alone.
    if (state == State::Open) StageObject::UpdateView();
}

void UnlockableStageObject::ShowState(State state) {
    const bool locked = state == State::Locked;
    const bool open = state == State::Open;
    // A share of 0 leaves the card's own colour untouched.
    object.SetBackground(Lerp(cardColor, SkillsList::GetColor(kSlayer).BehindText(), locked ? 0 : kSkillColorShare));
    button.SetInteractable(state == State::ReadyToUnlock);
    lockImage.SetActive(locked);
    readyImage.SetActive(state == State::ReadyToUnlock);
    objectImage.SetActive(open);
    informationButton.SetActive(open);
    openControls.SetActive(open);
    openExtras.SetActive(open);
    objectTitle.SetColor(NamedColor(locked ? "dim" : "text"));
    objectTitle.SetText(locked ? "Locked until level " + NumberText(RequiredLevel())
                        : open ? stage.stageName
                               : unlockTitle);
}

}  // namespace tarnwick
