#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/widgets/Widgets.h"

namespace tarnwick {

// Tells the player something. A pooled message that arrives while another is open waits its turn; one that is not
// pooled replaces the open one, whose callbacks then never run.
class InformationPrompt : public Component, public Single<InformationPrompt> {
public:
    void ShowMessage(std::string message, bool playSound = true);
    void ShowMessage(std::string message, Action methodOnOkay, std::string buttonText, bool pool);
    void ShowMessage(std::string message, Action methodOnOkay, bool playSound, std::string buttonText, bool pool);
    void ShowMessage(std::string message, std::vector<Action> methodsOnOkay, bool playSound, std::string buttonText,
                     bool pool);
    // Also takes down a message that is no longer true.
    void ClosePrompt();
    bool IsOpen() const { return object.IsActive(); }

private:
    struct Message {
        std::string text;
        std::vector<Action> methodsOnOkay;
        std::string buttonText;
        bool playSound = true;
        bool pool = true;
    };

    void Awake() override { okayButton.OnClick(this, &InformationPrompt::DoAction); }
    void Show(Message message);
    void DoAction();

    Text& messageText = Widget<Text>("messageText");
    Scroll& messageScroll = Widget<Scroll>();
    Button& okayButton = Widget<Button>("okayButton");

    std::vector<Action> methodsToInvoke;
    std::deque<Message> promptPool;
};

}  // namespace tarnwick
