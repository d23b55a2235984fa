/*
 * Follows one achievement from progress to payment. CheckProgress stores the level, the statistic
 * and whether the step is reached, and UpdateView draws from those stored values. A claim changes
 * the player's record and leaves the stored values alone, so the next CheckProgress brings the row
 * to its new level.
 */
#include "game/progression/achievements/AchievementObject.h"

#include "base/Numbers.h"
#include "game/core/content/ItemDatabase.h"
#include "game/core/player/PlayerManager.h"
#include "game/ui/feedback/Formatter.h"
#include "game/ui/feedback/LootFloatingText.h"
#include "game/ui/feedback/NotificationBanner.h"
#include "game/ui/sound/SoundManager.h"
#include "game/ui/windows/InterfaceManager.h"

namespace tarnwick {

REGISTER_COMPONENT(AchievementObject);

void AchievementObject::SetAchievement(Achievement value) {
    achievement = std::move(value);
    object.SetId(achievement.achievementName);
    Widget<Text>("title").SetText(achievement.achievementName);
    Widget<Text>("description").SetText(achievement.description);
    Widget<Image>("icon").SetSprite(achievement.sprite);
    Widget<Image>("icon").SetColor(achievement.color);
    // UpdateView finds the stars by index 0 to 4, so this must run before the row is drawn. A
    // second call would add five more stars.
    for (int level = 0; level < Achievement::kLevels; ++level) Instantiate("AchievementStar", stars);
}

void AchievementObject::CheckProgress() {
    if (!PlayerManager::instance->initialized) return;
    currentLevel = achievement.GetCurrentLevel();
    const bool finished = currentLevel == Achievement::kLevels;
    // After the last level there is no step to measure, so the statistic keeps its last value.
    if (!finished) currentProgress = achievement.GetCurrentProgress(currentLevel);

    // The banner appears when the flag turns from false to true. With steps of 10 and 20 and a
    // statistic of 25, claiming the first level leaves the flag true, so the second gets no banner
    // of its own.
    const bool notified = currentLevelDone;
    currentLevelDone = !finished && currentProgress >= achievement.progressSteps[currentLevel];
    if (currentLevelDone && !notified) {
        NotificationBanner::instance->ShowBanner("Achievement unlocked: " + achievement.achievementName);
    }
}

void AchievementObject::UpdateView() {
    claimButton.SetInteractable(currentLevelDone);
    // The rest is redrawn only when the level or the statistic differs from what was last shown.
    if (!shown.To(currentLevel, currentProgress)) return;

    for (int level = 0; level < Achievement::kLevels; ++level) {
        stars.Child(level).SetTint(level < currentLevel ? InterfaceManager::uiYellow : InterfaceManager::uiDarkGray);
    }
    const bool finished = currentLevel == Achievement::kLevels;
    progressBar.SetActive(!finished);
    claimButton.Widget<Object>("platinumImage").SetActive(!finished);
    if (finished) return claimButton.SetText("Done!");

    const double step = achievement.progressSteps[currentLevel];
    claimButton.SetText("Claim\n" + NumberText(achievement.rewards[currentLevel]));
    // The statistic may pass the step before the claim: 150 of 100 fills the bar to 1, while the
    // text still shows 150.
    progressBar.SetValue(static_cast<float>(std::min(currentProgress / step, 1.0)));
    progressBar.Fill().SetBackground(currentLevelDone ? InterfaceManager::uiGreen : InterfaceManager::uiYellow);
    progressText.SetText(Formatter::FormatNumber(currentProgress) + "/" + Formatter::FormatNumber(step));
}

void AchievementObject::ClaimReward() {
    // Claim tests the record itself and not the stored flag, and 0 means that nothing was paid.
    const int platinum = achievement.Claim();
    if (platinum == 0) return;
    SoundManager::instance->PlayPlatinumCollectSound();
    LootFloatingText::Spawn(claimButton, NumberText(platinum), *ItemDatabase::instance->platinum);
}

}  // namespace tarnwick
