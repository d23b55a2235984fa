#include "game/progression/tutorial/TutorialManager.h"

#include "game/activities/combat/CombatManager.h"
#include "game/activities/combat/SlayerSkillPane.h"
#include "game/activities/skilling/SkillMenuButton.h"
#include "game/core/ObjectManager.h"
#include "game/core/content/GameSettings.h"
#include "game/core/content/ItemDatabase.h"
#include "game/core/player/PlayerManager.h"
#include "game/core/save/SaveManager.h"
#include "game/hero/items/CardMenu.h"
#include "game/progression/tutorial/Spotlight.h"
#include "game/progression/tutorial/TutorialStep.h"
#include "game/ui/feedback/TransitionFader.h"
#include "game/ui/prompts/ConfirmationPrompt.h"
#include "game/ui/sound/SoundManager.h"
#include "game/ui/windows/MainWindow.h"
#include "game/ui/windows/TabbedWindowSkills.h"

namespace tarnwick {
namespace {

// What the first ten levels of a tool cost.
constexpr double kToolMoney = 3025;
constexpr double kPartingGold = 10'000;
constexpr float kFadeTime = 1;
// Longer than the game's own slides and fades take to bring a target on show.
constexpr double kHiddenTargetGrace = 1;

}  // namespace

REGISTER_COMPONENT(TutorialManager);

TutorialManager::TutorialManager() : spotlight(Widget<Spotlight>()), tutorialSteps(object.FindAll<TutorialStep>()) {
    if (std::ssize(tutorialSteps) < GameSettings::Get().lastStep) object.Fail("there are fewer steps than lastStep");
}

void TutorialManager::Awake() {
    skipButton.OnClick(this, &TutorialManager::AskToSkip);
    speechBubble.OnClick(this, &TutorialManager::HandleBubbleTap);
}

void TutorialManager::Update() {
    const Player& player = PlayerManager::instance->player;
    if (player.introductionFinished) return screen.SetActive(false);
    if (!player.createdCharacter) return StartOver();
    if (std::exchange(tutorialStarted, true)) return KeepTargetOnShow();
    screen.SetActive(true);
    HandleTutorialStep(0);
}

// A player can no longer hide what Pim points at, but should anything else, or should it be left where a tap on it
// does nothing, the step that shows it comes back: the player must always have the control that leads on. A step
// that waits on the game is left to it, and so is one whose outcome is there already, which ends at the next tick.
void TutorialManager::KeepTargetOnShow() {
    const TutorialStep& step = *tutorialSteps[currentStep];
    const bool leftToTheGame = step.WaitsOnTheGame() || step.ConditionHolds() || PlayerManager::instance->inCombat;
    Button* target = leftToTheGame || !spotlight.object.IsShown() ? nullptr : step.FindTarget();
    if (!target || CanLeadOn(*target)) {
        hiddenSince.reset();
        return;
    }
    if (!hiddenSince) hiddenSince = Time::RealNow();
    if (Time::RealNow() - *hiddenSince < kHiddenTargetGrace) return;
    hiddenSince.reset();
    if (MainWindow::instance->OpenPane() != MainWindow::kNone && target->IsShown() && target->IsInteractable()) {
        return MainWindow::instance->DeactivateAllPanes();
    }
    // Back to the nearest step that can be done again: not past one that waits on the game, and not to one whose
    // outcome is there already, since that would only lead here again.
    for (int earlier = currentStep - 1; earlier >= 0; --earlier) {
        const TutorialStep& before = *tutorialSteps[earlier];
        if (before.WaitsOnTheGame()) return;
        if (before.ConditionHolds()) continue;
        if (Button* opener = before.FindTarget(); opener && CanLeadOn(*opener)) return HandleTutorialStep(earlier);
    }
}

// On show, where a tap reaches it and it takes the tap: not disabled, nor under a pane of the main window that it is
// not part of.
bool TutorialManager::CanLeadOn(Button& target) {
    if (!target.IsShown() || !target.IsInteractable()) return false;
    const Object& panes = MainWindow::instance->object;
    if (MainWindow::instance->OpenPane() == MainWindow::kNone || target.IsInside(panes)) return true;
    const Object* top = SceneRoot().HitTest(target.ScreenRect().Center());
    return !top || top->IsInside(target) || !top->IsInside(panes);
}

// The steps lead on from the first skill's pane, but a hero made anew after a renewed login meets the game where the
// one before left it, or where that hero's fight ended.
void TutorialManager::ShowFirstScreen() {
    CardMenu::instance->CloseCard();
    MainWindow::instance->DeactivateAllPanes();
    SkillMenuButton::instance->CloseMenu();
    TabbedWindowSkills::instance->ActivateContentPane(0, false);
}

// A renewed login that finds no save brings a new record, whose hero is made anew. The steps of the old one would
// point at what the new hero cannot do, so the introduction waits for the new look and begins again.
void TutorialManager::StartOver() {
    if (!std::exchange(tutorialStarted, false)) return;
    // The old hero's fight is not the new one's.
    CombatManager::instance->HandleCombatEnd(true);
    HandleListeners(nullptr);
    screen.SetActive(false);
    introduction.SetActive(true);
    currentStep = 0;
}

void TutorialManager::HandleTutorialStep(int step) {
    if (!IsRunning()) return;
    currentStep = step;
    hiddenSince.reset();
    if (step >= GameSettings::Get().lastStep) return Finish();
    const TutorialStep& record = *tutorialSteps[step];
    RunOwnAction(record);
    SetSpeechBubble(record);
    SetObjects(record);
}

void TutorialManager::HandleTutorialStepUpdate() {
    if (IsRunning() && tutorialSteps[currentStep]->ConditionHolds()) Advance();
}

void TutorialManager::RunOwnAction(const TutorialStep& step) {
    using OwnAction = TutorialStep::OwnAction;
    PlayerManager& hero = *PlayerManager::instance;
    const Item& gold = *ItemDatabase::instance->gold;
    switch (step.ownAction) {
        case OwnAction::None: return;
        case OwnAction::FadeIntoGame:
            // Only if the introduction has not started over meanwhile.
            return TransitionFader::instance->StartFadeOutAndIn(Color::Clear(), Color::Black(), kFadeTime,
                                                                Bind([this, step = currentStep] {
                                                                    if (currentStep == step) Advance();
                                                                }));
        case OwnAction::DropCover: ShowFirstScreen(); return introduction.SetActive(false);
        case OwnAction::GrantToolMoney:
            if (hero.GetItemCount(gold) < kToolMoney) hero.AddItem(gold, kToolMoney);
            return;
        case OwnAction::ShowTasks:
            ObjectManager::instance->GetSlayerSkillContentPane().ToggleSectionOne(false);
            [[fallthrough]];
        // The skill menu's entries close it already; this keeps it closed over the pane that the step shows.
        case OwnAction::ToggleSkillMenu: return SkillMenuButton::instance->CloseMenu();
        case OwnAction::CloseCard: return CardMenu::instance->CloseCard();
    }
}

// A step without words keeps those of the step before.
void TutorialManager::SetSpeechBubble(const TutorialStep& step) {
    speechBubble.SetActive(step.openSpeechBubble);
    if (step.text.empty()) return;
    speechText.SetText(step.text + "\n<color=#7A6F8F>(Tap to continue)</color>");
    speechBubble.SetOffset({0, step.bubbleY});
}

void TutorialManager::SetObjects(const TutorialStep& step) {
    Button* target = step.FindTarget();
    spotlight.Aim(target, step.marksTarget);
    HandleListeners(step.HasCondition() ? nullptr : target ? target : &speechBubble);
}

void TutorialManager::HandleListeners(Button* listener) {
    if (stepListener && stepListener != &speechBubble) stepListener->RemoveClickListeners(this);
    stepListener = listener;
    if (listener && listener != &speechBubble) listener->OnClick(this, &TutorialManager::Advance);
}

void TutorialManager::HandleBubbleTap() {
    SoundManager::instance->PlayButtonSound();
    if (stepListener == &speechBubble) return Advance();
    speechBubble.SetActive(false);
}

void TutorialManager::AskToSkip() {
    ConfirmationPrompt::instance->ShowDecision("Are you sure you want to skip the tutorial?",
                                               Bind([this] { HandleTutorialStep(GameSettings::Get().lastStep); }));
}

void TutorialManager::Finish() {
    PlayerManager& hero = *PlayerManager::instance;
    HandleListeners(nullptr);
    screen.SetActive(false);
    hero.player.introductionFinished = true;
    hero.player.currentHp = hero.player.maxHp;
    hero.AddItem(*ItemDatabase::instance->gold, kPartingGold);
    SaveManager::instance->InitiateDataSave(true, false);
}

}  // namespace tarnwick
