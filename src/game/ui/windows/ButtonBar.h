#pragma once

#include <vector>

#include "base/Changed.h"
#include "base/DateTime.h"
#include "engine/widgets/Widgets.h"
#include "game/core/EventManager.h"

namespace tarnwick {

class ButtonJiggle;

// The feature buttons over the skill's backdrop. They fill a column at the right, and go on in further ones to its
// left. The bar shows once the introduction is finished, outside fights.
class ButtonBar : public Component {
public:
    ButtonBar();

private:
    struct EventButton {
        const EventManager::Season* season;
        Button* button;
        ButtonJiggle* jiggle;
    };

    void Awake() override;
    void Update() override;
    void Arrange();

    void UpdateAdButtons();
    void UpdateChallengesButton(DateTime now);
    void UpdateLeaveReviewButton();
    void UpdateCapeButton();
    void UpdateEventButtons(DateTime now);

    static void ShowCapeMessage();
    static void ShowEventMessage(const EventManager::Season& season);
    static void ShowPrestigeMenu();

    Button& challengesButton = Widget<Button>("challengesButton");
    ButtonJiggle& challengesJiggle;
    Button& spinMenuButton = Widget<Button>("spinMenuButton");
    Button& capesButton = Widget<Button>("capesButton");
    Image& capeIcon = capesButton.Widget<Image>("icon");
    Button& leaveReviewButton = Widget<Button>("leaveReviewButton");
    Button& platinumAdButton = Widget<Button>("platinumAdButton");
    Image& bundleIcon = platinumAdButton.Widget<Image>("icon");

    std::vector<EventButton> eventButtons;
    Changed<DateTime> shownTime;
};

}  // namespace tarnwick
