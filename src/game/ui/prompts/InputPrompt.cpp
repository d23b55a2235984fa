/*
 * Asks for one number and lets the caller fetch it from its own callback. The yes button and
 * submitting the field both lead to DoYesAction, while the no button only closes.
 */
#include "game/ui/prompts/InputPrompt.h"

#include "base/Numbers.h"
#include "game/ui/sound/SoundManager.h"

namespace tarnwick {

REGISTER_COMPONENT(InputPrompt);

void InputPrompt::Awake() {
    yesButton.OnClick(this, &InputPrompt::DoYesAction);
    noButton.OnClick(this, &InputPrompt::ClosePrompt);
    inputField.OnSubmit(this, [this](const std::string&) { DoYesAction(); });
}

void InputPrompt::ShowInput(Action methodOnYes, std::string_view message, double defaultInput) {
    methodOnYesToInvoke = std::move(methodOnYes);
    messageText.SetText(message);
    inputField.SetText(NumberText(defaultInput));
    object.BringToFront();
    object.SetActive(true);
    SoundManager::instance->PlayButtonSound();
}

std::optional<double> InputPrompt::GetInput() const {
    std::string typed = inputField.GetText();
    // Grouping commas are dropped before parsing, so "1,250" gives 1250.
    std::erase(typed, ',');
    return ParseDouble(typed);
}

void InputPrompt::DoYesAction() {
    // Closing leaves the typed text in the field, so the callback can still call GetInput. Closing
    // first also lets the callback open this prompt again.
    ClosePrompt();
    if (const Action method = std::exchange(methodOnYesToInvoke, {})) method();
}

void InputPrompt::ClosePrompt() {
    object.SetActive(false);
    SoundManager::instance->PlayMenuCloseSound();
}

}  // namespace tarnwick
