#pragma once

#include "device/Identity.h"
#include "device/KeyValueStore.h"
#include "device/Services.h"

namespace tarnwick::device {

enum class Platform { Desktop, Android, IPhone };

// Everything the game can reach of the machine it runs on. A `DesktopDevice` or a `ScriptedDevice` owns the parts.
struct Device {
    Platform platform;
    const Identity& identity;
    KeyValueStore& store;
    CredentialStore& credentials;
    Notifications& notifications;
    SignIn& signIn;
    Updates& updates;
    Reviews& reviews;
    Links& links;
};

}  // namespace tarnwick::device
