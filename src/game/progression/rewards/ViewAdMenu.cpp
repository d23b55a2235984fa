/*
 * Opens and closes a window whose view button starts the rewarded video for platinum.
 */
#include "game/progression/rewards/ViewAdMenu.h"

#include "engine/widgets/Button.h"
#include "game/progression/rewards/AdManager.h"
#include "game/ui/sound/SoundManager.h"

namespace tarnwick {

REGISTER_COMPONENT(ViewAdMenu);

void ViewAdMenu::Awake() {
    Widget<Button>("closeButton").OnClick(this, [this] { ShowScreen(false); });
    Widget<Button>("viewButton").OnClick(this, [] { AdManager::instance->ShowPlatinumRewardedVideo(); });
}

void ViewAdMenu::ShowScreen(bool state) {
    state ? SoundManager::instance->PlayButtonSound() : SoundManager::instance->PlayMenuCloseSound();
    // Read at each call, so boosters that start or end while the window is open change the
    // description only at the next ShowScreen.
    const bool boosted = AdManager::instance->AreBoostersActive();
    platinumAdDescription.SetActive(boosted);
    elixirPlatinumBundleDescription.SetActive(!boosted);
    object.SetActive(state);
}

}  // namespace tarnwick
