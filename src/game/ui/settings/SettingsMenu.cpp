/*
 * Drives the settings screen from two tables, one for on-off settings and one for links. Awake
 * turns each table row into a button handler. A tap on a toggle flips the shared flag in
 * AppSettings, and UpdateView later paints the caption and colour from that flag, so the handlers
 * need not touch the button's look.
 */
#include "game/ui/settings/SettingsMenu.h"

#include "game/core/AppSettings.h"
#include "game/core/Platform.h"
#include "game/core/account/ManageAccountScreen.h"
#include "game/core/save/NotificationManager.h"
#include "game/core/startup/CloudVariablesManager.h"
#include "game/ui/prompts/InformationPrompt.h"
#include "game/ui/sound/SoundManager.h"
#include "game/ui/windows/InterfaceManager.h"

namespace tarnwick {
namespace {

// One on-off setting: the button that flips it, the flag itself and the captions for both states.
// The flag is a reference, so it can be changed even through the const table.
struct SettingToggle {
    std::string_view button;
    bool& flag;
    std::string_view whenSet = "On";
    std::string_view whenClear = "Off";
    // Runs after the flip and so sees the new value; null means nothing more is to be done.
    void (*afterChange)() = nullptr;
};

// The order matters only in that toggleButtons follows it. A row that needs afterChange has to
// spell out both captions first.
const SettingToggle kToggles[] = {
    {"toggleMusicButton", AppSettings::musicEnabled},
    {"toggleSoundButton", AppSettings::soundEnabled},
    {"toggleGatherSoundButton", AppSettings::gatherSoundEnabled},
    {"toggleNotificationsButton", AppSettings::notificationsEnabled, "On", "Off",
     NotificationManager::SendNotifications},
    {"toggleActivityIndicatorButton", AppSettings::activityIndicatorEnabled, "All", "One"},
    {"toggleExperienceBarsButton", AppSettings::experienceBarEnabled, "Highest", "Next"},
    {"toggleHealthWarningButton", AppSettings::healthWarningEnabled},
    {"toggleVideoOffersButton", AppSettings::videoOffersEnabled},
    {"toggleLargeNumbersButton", AppSettings::largeNumberDisplayEnabled, "Regular", "Scientific"},
    {"toggleBatterySaverButton", AppSettings::batterySaverEnabled}};

// Holds members instead of the links themselves, so that a tap reads whatever CloudVariables
// contains at that moment.
constexpr std::pair<std::string_view, std::string CloudVariables::*> kLinks[] = {
    {"discordButton", &CloudVariables::discordLink},
    {"patreonButton", &CloudVariables::patreonLink},
    {"supportButton", &CloudVariables::emailLink}};

void OpenLink(const std::string& link) {
    if (!link.empty()) ThisDevice().links.Open(link);
}

}  // namespace

REGISTER_COMPONENT(SettingsMenu);

void SettingsMenu::Awake() {
    BindToggles();
    BindLinks();
    Widget<Button>("closeButton").OnClick(this, [this] { ShowSettingsScreen(false); });
    Widget<Button>("manageAccountButton").OnClick(this, [] { ManageAccountScreen::instance->ShowScreen(true); });
    Widget<Button>("creditsButton").OnClick(this, &SettingsMenu::ViewCredits);
    Widget<Text>("versionText").SetText(std::string("Version: ") + kAppVersion);
}

void SettingsMenu::BindToggles() {
    for (const SettingToggle& toggle : kToggles) {
        toggleButtons.push_back(&Widget<Button>(toggle.button));
        toggleButtons.back()->OnClick(this, [&toggle] {
            // The flip comes before the click sound, so switching the sound off is silent and
            // switching it on is heard.
            toggle.flag = !toggle.flag;
            if (toggle.afterChange) toggle.afterChange();
            SoundManager::instance->PlayButtonSound();
        });
    }
}

void SettingsMenu::BindLinks() {
    for (const auto& link : kLinks) {
        Widget<Button>(link.first).OnClick(this, [&link] {
            OpenLink(CloudVariablesManager::instance->cloudVariables.*link.second);
        });
    }
    Widget<Button>("developerButton").OnClick(this, [this] {
        // On any other platform the button does nothing.
        if (ThisDevice().platform == device::Platform::Android) OpenLink(linkDeveloperGoogle);
        if (ThisDevice().platform == device::Platform::IPhone) OpenLink(linkDeveloperIOS);
    });
}

void SettingsMenu::ShowSettingsScreen(bool state) {
    state ? SoundManager::instance->PlayButtonSound() : SoundManager::instance->PlayMenuCloseSound();
    object.SetActive(state);
}

void SettingsMenu::UpdateView() {
    for (size_t i = 0; i < toggleButtons.size(); ++i) {
        // Buttons and table rows are paired by index, which holds because BindToggles adds one
        // button per row in table order.
        const SettingToggle& toggle = kToggles[i];
        toggleButtons[i]->SetText(toggle.flag ? toggle.whenSet : toggle.whenClear);
        toggleButtons[i]->SetBackground(toggle.flag ? InterfaceManager::uiGreen : InterfaceManager::uiRed);
    }
}

void SettingsMenu::ViewCredits() const {
    // This overload is pooled, so the credits wait if another message is open.
    InformationPrompt::instance->ShowMessage(
        "Certain assets used in this game were obtained from the following creators. I do not claim them as my own "
        "work.\n\n" +
        credits);
}

}  // namespace tarnwick
