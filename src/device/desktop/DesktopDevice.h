/*
 * Builds and owns the desktop's device services and lends them out as one Device. Parts hands out
 * references to the members, so this object must outlive each Device taken from it and stay where
 * it is.
 */
#pragma once

#include <string>

#include "device/Device.h"
#include "device/desktop/DesktopLinks.h"
#include "device/desktop/DesktopNotifications.h"
#include "device/desktop/Keyring.h"
#include "device/desktop/NoStore.h"

namespace tarnwick::device {

// A Linux desktop, with its files in one folder.
class DesktopDevice {
public:
    explicit DesktopDevice(const std::string& dataFolder)
        : identity(dataFolder), store(dataFolder), keyring(identity.Fingerprint()) {}

    Device Parts() {
        return {Platform::Desktop, identity, store, keyring, notifications, signIn, updates, reviews, links};
    }

private:
    // Members are built in the order declared here: the keyring takes the identity's fingerprint,
    // so the identity must stay above it.
    Identity identity;
    KeyValueStore store;
    Keyring keyring;
    DesktopNotifications notifications;
    NoSignIn signIn;
    NoUpdates updates;
    NoReviews reviews;
    DesktopLinks links;
};

}  // namespace tarnwick::device
