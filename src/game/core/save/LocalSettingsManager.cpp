/*
 * Copies the settings between AppSettings and the device's store. The two tables below drive both
 * directions, so a flag or text is loaded and saved under the same key. The password takes its own
 * path through the device's credentials.
 */
#include "game/core/save/LocalSettingsManager.h"

#include "base/Strings.h"
#include "game/core/AppSettings.h"
#include "game/core/Platform.h"
#include "game/ui/feedback/Printer.h"

namespace tarnwick {
namespace {

struct StoredFlag {
    const char* key;
    // A reference to the live setting, so loading writes straight through the table even though
    // its rows are const.
    bool& value;
    bool whenAbsent = true;
};

// A new flag needs only a row here. Renaming a key drops the choice saved on devices and brings
// back the default. The battery saver alone is off by default.
const StoredFlag kFlags[] = {
    {"Player_Music_Enabled", AppSettings::musicEnabled},
    {"Player_Sound_Enabled", AppSettings::soundEnabled},
    {"Player_Gather_Sound_Enabled", AppSettings::gatherSoundEnabled},
    {"Player_Notifications_Enabled", AppSettings::notificationsEnabled},
    {"Player_Activity_Indicator_Enabled", AppSettings::activityIndicatorEnabled},
    {"Player_Experience_Bar_Enabled", AppSettings::experienceBarEnabled},
    {"Player_Health_Warning_Enabled", AppSettings::healthWarningEnabled},
    {"Player_Video_Offers", AppSettings::videoOffersEnabled},
    {"Player_Large_Number_Display", AppSettings::largeNumberDisplayEnabled},
    {"Player_Battery_Saver_Enabled", AppSettings::batterySaverEnabled, false},
};

struct StoredText {
    const char* key;
    std::string& value;
};

const StoredText kTexts[] = {
    {"Player_User_ID", AppSettings::playerUserId},
    {"Player_Email", AppSettings::playerEmail},
    {"Player_Token", AppSettings::playerToken},
};

// Where earlier versions kept the password, unprotected.
constexpr const char* kPlainPasswordKey = "Player_Password";

bool ReadFlag(const StoredFlag& flag) {
    // SavePrefs writes "True" and "False", so case must not matter.
    const std::string text = ToLower(ThisDevice().store.GetString(flag.key));
    // Any text other than the two words, including none, gives the flag's default.
    return text == "true" || (text != "false" && flag.whenAbsent);
}

void WriteStore() {
    // A failure is only reported; the settings in memory stay in use.
    if (!ThisDevice().store.Save()) Printer::Error("The settings could not be written to the device.");
}

void ProtectPlainPassword() {
    const device::Device& device = ThisDevice();
    if (!device.store.HasKey(kPlainPasswordKey)) return;
    // A password already among the credentials wins over the old plain one.
    if (device.credentials.LoadPassword().empty()) {
        device.credentials.StorePassword(device.store.GetString(kPlainPasswordKey));
    }
    // Deleted only after the copy, so that stopping in between does not lose the password, and
    // deleted even when no copy was needed.
    device.store.DeleteKey(kPlainPasswordKey);
    WriteStore();
}

}  // namespace

REGISTER_COMPONENT(LocalSettingsManager);

void LocalSettingsManager::LoadPrefs() {
    const device::Device& device = ThisDevice();
    for (const StoredFlag& flag : kFlags) flag.value = ReadFlag(flag);
    for (const StoredText& text : kTexts) text.value = device.store.GetString(text.key);
    AppSettings::playerLoggedInStatus = device.store.GetInt(kLoggedInStatusKey);
    // Must come before LoadPassword, or the first start after an update would miss the password
    // being moved.
    ProtectPlainPassword();
    AppSettings::playerPassword = device.credentials.LoadPassword();
}

void LocalSettingsManager::SavePrefs() {
    const device::Device& device = ThisDevice();
    // Writes whatever AppSettings holds now, so LoadPrefs must have run first or defaults would
    // replace the saved choices.
    for (const StoredFlag& flag : kFlags) device.store.SetString(flag.key, flag.value ? "True" : "False");
    for (const StoredText& text : kTexts) device.store.SetString(text.key, text.value);
    device.store.SetInt(kLoggedInStatusKey, AppSettings::playerLoggedInStatus);
    device.credentials.StorePassword(AppSettings::playerPassword);
    // The setters above are followed by one write to the device for all of them.
    WriteStore();
}

}  // namespace tarnwick
