/*
 * Creates a row for each achievement on waking, and from then on asks the rows whether they can be
 * claimed. The rows follow their own progress; this pane adds up their answers for the tab's
 * badge.
 */
#include <algorithm>

#include "game/progression/achievements/AchievementObject.h"
#include "game/ui/feedback/NewIndicatorManager.h"
#include "game/ui/prompts/InformationPrompt.h"
#include "game/ui/windows/MainWindow.h"
#include "game/ui/windows/TabBar.h"

namespace tarnwick {

// The achievements' pane. It keeps a badge on its tab while any row can be claimed.
class AchievementMenu : public Component {
    void Awake() override {
        Widget<Button>("infoButton").OnClick(this, ShowInfo);
        for (Achievement& achievement : Achievement::LoadAll()) {
            achievementObjects.push_back(&Instantiate<AchievementObject>("AchievementRow", Widget<Object>("rows")));
            // The achievement is moved into its row, which owns it from here on. The loaded list
            // ends with the loop.
            achievementObjects.back()->SetAchievement(std::move(achievement));
        }
    }

    void LateUpdate() override {
        // Passes false as well as true, so the badge goes once the last claimable row has been
        // claimed.
        NewIndicatorManager::SetIndicator(TabBar::instance->TabOf(MainWindow::kAchievements),
                                          std::ranges::any_of(achievementObjects, &AchievementObject::CanClaim));
    }

    static void ShowInfo() {
        InformationPrompt::instance->ShowMessage(
            "You can earn free platinum for completing various tasks within the game.");
    }

    std::vector<AchievementObject*> achievementObjects;
};

REGISTER_COMPONENT(AchievementMenu);

}  // namespace tarnwick
