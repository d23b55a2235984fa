#pragma once

#include <deque>
#include <string>

#include "engine/widgets/Widgets.h"

namespace tarnwick {

// Asks a yes-or-no question. One that arrives while another is open waits its turn; one asked while a message shows
// lies over the message.
class ConfirmationPrompt : public Component, public Single<ConfirmationPrompt> {
public:
    void ShowDecision(std::string message, Action methodOnYes, bool playSound = true, bool yesActive = true);
    void ShowDecision(std::string message, Action methodOnYes, Action methodOnNo, bool playSound = true,
                      bool yesActive = true);
    void ClosePrompt();
    bool IsOpen() const { return object.IsActive(); }

private:
    struct Question {
        std::string message;
        Action methodOnYes;
        Action methodOnNo;
        bool playSound = true;
        bool yesActive = true;
    };

    void Awake() override;
    void Show(Question question);
    void DoYesAction() { Answer(shown.methodOnYes); }
    void DoNoAction() { Answer(shown.methodOnNo); }
    void Answer(Action method);

    Text& messageText = Widget<Text>("messageText");
    Scroll& messageScroll = Widget<Scroll>();
    Button& yesButton = Widget<Button>("yesButton");
    Button& noButton = Widget<Button>("noButton");

    Question shown;
    std::deque<Question> promptPool;
};

}  // namespace tarnwick
