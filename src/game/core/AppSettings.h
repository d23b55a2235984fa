#pragma once

#include <string>

namespace tarnwick {

// The player's settings and login identity, as every part of the game reads them. `LocalSettingsManager` keeps them on
// the device.
class AppSettings {
public:
    // The numbers are stored on the device.
    enum class LoggedInStatus { LOGGED_OUT = 0, GOOGLE = 1, PLAYFAB = 2, APPLE = 3, GUEST = 4 };

    AppSettings() = delete;

    static void SetLoggedInStatus(LoggedInStatus status) { playerLoggedInStatus = static_cast<int>(status); }
    static LoggedInStatus GetLoggedInStatus() { return static_cast<LoggedInStatus>(playerLoggedInStatus); }

    static inline bool musicEnabled = false;
    static inline bool soundEnabled = false;
    static inline bool gatherSoundEnabled = false;
    static inline bool notificationsEnabled = false;
    static inline bool activityIndicatorEnabled = false;
    static inline bool experienceBarEnabled = false;
    static inline bool healthWarningEnabled = false;
    static inline bool videoOffersEnabled = false;
    static inline bool largeNumberDisplayEnabled = false;
    static inline bool batterySaverEnabled = false;

    static inline int playerLoggedInStatus = 0;
    static inline std::string playerUserId;
    static inline std::string playerPassword;
    static inline std::string playerEmail;
    static inline std::string playerToken;
};

}  // namespace tarnwick
