/*
 * Shows and hides the challenges window and connects its buttons. Opening does no more than
 * activate the window and play a sound: the rows and their contents belong to ChallengeManager and
 * ChallengeObject.
 */
#include "game/progression/challenges/ChallengesMenu.h"

#include "game/progression/rewards/SpinMenu.h"
#include "game/ui/prompts/InformationPrompt.h"
#include "game/ui/sound/SoundManager.h"

namespace tarnwick {

REGISTER_COMPONENT(ChallengesMenu);

void ChallengesMenu::Awake() {
    Widget<Button>("closeButton").OnClick(this, [this] { Close(true); });
    // Opens the spin window without closing this one.
    Widget<Button>("spinButton").OnClick(this, [] { SpinMenu::instance->OpenMenu(); });
    Widget<Button>("infoButton").OnClick(this, ShowInfo);
}

void ChallengesMenu::Open() {
    object.SetActive(true);
    SoundManager::instance->PlayButtonSound();
}

void ChallengesMenu::Close(bool sound) {
    // ChallengeManager closes the window with `sound` false when it draws a new day's challenges;
    // the close button passes true.
    object.SetActive(false);
    if (sound) SoundManager::instance->PlayMenuCloseSound();
}

void ChallengesMenu::ShowInfo() {
    InformationPrompt::instance->ShowMessage(
        "Complete daily challenges to earn pet medals and platinum.\n\nTo complete donation challenges, obtain the "
        "items required, then you will be able to donate them to the challenge.");
}

}  // namespace tarnwick
