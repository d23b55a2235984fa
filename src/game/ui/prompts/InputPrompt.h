#pragma once

#include <optional>
#include <string_view>

#include "engine/widgets/Widgets.h"

namespace tarnwick {

// Asks for a number.
class InputPrompt : public Component, public Single<InputPrompt> {
public:
    void ShowInput(Action methodOnYes, std::string_view message, double defaultInput);
    // Nothing when what was typed is not a finite number.
    std::optional<double> GetInput() const;
    void ClosePrompt();

private:
    void Awake() override;
    void DoYesAction();

    Text& messageText = Widget<Text>("messageText");
    InputField& inputField = Widget<InputField>("inputField");
    Button& yesButton = Widget<Button>("yesButton");
    Button& noButton = Widget<Button>("noButton");

    Action methodOnYesToInvoke;
};

}  // namespace tarnwick
