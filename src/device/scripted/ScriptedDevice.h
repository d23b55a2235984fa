#pragma once

#include <string>

#include "device/Device.h"
#include "device/scripted/ScriptedServices.h"

namespace tarnwick::device {

// A device of any kind for tests and tools: its files are real, but it reaches nothing else of the machine.
struct ScriptedDevice {
    explicit ScriptedDevice(const std::string& dataFolder) : identity(dataFolder), store(dataFolder) {}

    Device Parts() { return {platform, identity, store, credentials, notifications, signIn, updates, reviews, links}; }

    Platform platform = Platform::Desktop;
    Identity identity;
    KeyValueStore store;
    ScriptedCredentials credentials;
    ScriptedNotifications notifications;
    ScriptedSignIn signIn;
    ScriptedUpdates updates;
    ScriptedReviews reviews;
    ScriptedLinks links;
};

}  // namespace tarnwick::device
