/*
 * Shows one message at a time, with a button that runs the caller's callbacks. The ShowMessage
 * overloads build a Message and hand it to Show, which either fills the dialog or queues the
 * message. A tap goes through DoAction to ClosePrompt, which brings up the next in the queue.
 */
#include "game/ui/prompts/InformationPrompt.h"

#include "game/ui/sound/SoundManager.h"

namespace tarnwick {

REGISTER_COMPONENT(InformationPrompt);

void InformationPrompt::ShowMessage(std::string message, bool playSound) {
    Show({std::move(message), {}, "Okay", playSound, true});
}

void InformationPrompt::ShowMessage(std::string message, Action methodOnOkay, std::string buttonText, bool pool) {
    ShowMessage(std::move(message), std::move(methodOnOkay), true, std::move(buttonText), pool);
}

void InformationPrompt::ShowMessage(std::string message, Action methodOnOkay, bool playSound, std::string buttonText,
                                    bool pool) {
    Show({std::move(message), {std::move(methodOnOkay)}, std::move(buttonText), playSound, pool});
}

void InformationPrompt::ShowMessage(std::string message, std::vector<Action> methodsOnOkay, bool playSound,
                                    std::string buttonText, bool pool) {
    Show({std::move(message), std::move(methodsOnOkay), std::move(buttonText), playSound, pool});
}

void InformationPrompt::Show(Message message) {
    if (message.pool && IsOpen()) {
        promptPool.push_back(std::move(message));
        return;
    }
    okayButton.SetText(message.buttonText);
    methodsToInvoke = std::move(message.methodsOnOkay);
    messageText.SetText(message.text);
    messageScroll.ScrollToTop();
    object.BringToFront();
    object.SetActive(true);
    if (message.playSound) SoundManager::instance->PlayButtonSound();
}

void InformationPrompt::DoAction() {
    // The list is emptied before the first callback runs, so a callback that calls ShowMessage
    // cannot change the vector being walked. A pooled message asked for here is queued, as the
    // dialog is still open, and ClosePrompt then shows it.
    for (const Action& method : std::exchange(methodsToInvoke, {})) {
        if (method) method();
    }
    ClosePrompt();
}

void InformationPrompt::ClosePrompt() {
    object.SetActive(false);
    if (promptPool.empty()) {
        SoundManager::instance->PlayMenuCloseSound();
        return;
    }
    // The dialog is already inactive here, otherwise Show would put this message back at the end
    // of the queue.
    Show(std::move(promptPool.front()));
    promptPool.pop_front();
}

}  // namespace tarnwick
