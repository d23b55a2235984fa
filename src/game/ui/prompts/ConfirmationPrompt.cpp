#include "game/ui/prompts/ConfirmationPrompt.h"

#include "game/ui/sound/SoundManager.h"

namespace tarnwick {

REGISTER_COMPONENT(ConfirmationPrompt);

void ConfirmationPrompt::Awake() {
    yesButton.OnClick(this, &ConfirmationPrompt::DoYesAction);
    noButton.OnClick(this, &ConfirmationPrompt::DoNoAction);
}

void ConfirmationPrompt::ShowDecision(std::string message, Action methodOnYes, bool playSound, bool yesActive) {
    Show({std::move(message), std::move(methodOnYes), {}, playSound, yesActive});
}

void ConfirmationPrompt::ShowDecision(std::string message, Action methodOnYes, Action methodOnNo, bool playSound,
                                      bool yesActive) {
    Show({std::move(message), std::move(methodOnYes), std::move(methodOnNo), playSound, yesActive});
}

void ConfirmationPrompt::Show(Question question) {
    if (IsOpen()) {
        promptPool.push_back(std::move(question));
        return;
    }
    shown = std::move(question);
    messageText.SetText(shown.message);
    // A long question that the player scrolled must not leave the next one half-way down.
    messageScroll.ScrollToTop();
    yesButton.SetInteractable(shown.yesActive);
    object.BringToFront();
    object.SetActive(true);
    if (shown.playSound) SoundManager::instance->PlayButtonSound();
}

void ConfirmationPrompt::ClosePrompt() {
    object.SetActive(false);
    if (promptPool.empty()) {
        SoundManager::instance->PlayMenuCloseSound();
        return;
    }
    Show(std::move(promptPool.front()));
    promptPool.pop_front();
}

// The dialog closes first, so that the answer can ask a new question at once.
void ConfirmationPrompt::Answer(Action method) {
    ClosePrompt();
    if (method) method();
}

}  // namespace tarnwick
