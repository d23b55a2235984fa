#pragma once

#include "engine/scene/Component.h"

namespace tarnwick {

// Carries AppSettings between memory and the device. It stands first in the scene, so all others wake with them read.
class LocalSettingsManager : public Component {
public:
    static constexpr const char* kLoggedInStatusKey = "Player_Logged_In_Status";

    static void LoadPrefs();
    static void SavePrefs();

private:
    void Awake() override { LoadPrefs(); }
};

}  // namespace tarnwick
