/*
 * Remembers the stage card that asked, then lets the player enter its fight, stay out, or watch an
 * ad. Each choice closes the menu, and only entering anyway loads the fight.
 */
#include "game/activities/combat/HealthWarningMenu.h"

#include "game/activities/combat/StageObject.h"
#include "game/core/AppSettings.h"
#include "game/progression/rewards/AdManager.h"
#include "game/ui/sound/SoundManager.h"

namespace tarnwick {

REGISTER_COMPONENT(HealthWarningMenu);

void HealthWarningMenu::Awake() {
    Widget<Button>("enterAnywayButton").OnClick(this, &HealthWarningMenu::EnterAnyway);
    Widget<Button>("stayButton").OnClick(this, [this] { ShowScreen(false); });
    viewAdButton.OnClick(this, &HealthWarningMenu::ShowAd);
}

void HealthWarningMenu::ShowScreen(bool state, StageObject* stage) {
    // The buttons close the menu without naming a stage, so null keeps the last card. EnterAnyway
    // uses that card unchecked, which means the menu must first be opened with one.
    if (stage) stageObject = stage;
    viewAdButton.SetActive(AppSettings::videoOffersEnabled);
    object.SetActive(state);
    if (state) return SoundManager::instance->PlayButtonSound();
    SoundManager::instance->PlayMenuCloseSound();
}

void HealthWarningMenu::UpdateView() {
    // Read at each view update, so the button wakes up by itself once an ad has loaded.
    const bool ready = AdManager::instance->adLoaded;
    viewAdButton.SetInteractable(ready);
    viewAdButton.SetText(ready ? "View Ad to Heal!" : "Loading Ad...");
}

void HealthWarningMenu::EnterAnyway() {
    stageObject->LoadFight();
    ShowScreen(false);
}

void HealthWarningMenu::ShowAd() {
    AdManager::instance->ShowHealthRewardedVideo();
    ShowScreen(false);
}

}  // namespace tarnwick
