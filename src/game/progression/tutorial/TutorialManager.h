#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/widgets/Widgets.h"

namespace tarnwick {

class Spotlight;
class TutorialStep;

// Pim's introduction for a new player: runs the scene's steps one after the other. Only its end is saved.
class TutorialManager : public Component, public Single<TutorialManager> {
public:
    TutorialManager();

    int CurrentStep() const { return currentStep; }

private:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override { HandleTutorialStepUpdate(); }

    void HandleTutorialStep(int step);
    void HandleTutorialStepUpdate();
    void KeepTargetOnShow();
    static bool CanLeadOn(Button& target);
    void RunOwnAction(const TutorialStep& step);
    void SetSpeechBubble(const TutorialStep& step);
    void SetObjects(const TutorialStep& step);
    void HandleListeners(Button* listener);
    void Advance() { HandleTutorialStep(currentStep + 1); }
    void HandleBubbleTap();
    void AskToSkip();
    void Finish();
    void StartOver();
    void ShowFirstScreen();
    bool IsRunning() const { return screen.IsActive(); }

    Object& screen = Widget<Object>("tutorialScreen");
    Object& introduction = Widget<Object>("introduction");
    Button& skipButton = Widget<Button>("skipButton");
    Button& speechBubble = Widget<Button>("speechBubble");
    Text& speechText = Widget<Text>("speechText");
    Spotlight& spotlight;
    const std::vector<TutorialStep*> tutorialSteps;

    int currentStep = 0;
    bool tutorialStarted = false;
    Weak<Button> stepListener;
    // Real time since the current step's target has been out of reach.
    std::optional<double> hiddenSince;
};

}  // namespace tarnwick
