#pragma once

#include <optional>
#include <string>

#include "device/Services.h"

namespace tarnwick::device {

// The desktop's keyring. Where there is none, the password lasts as long as the process and never reaches a file.
class Keyring : public CredentialStore {
public:
    // `installation` keeps apart the entries of several data folders on one desktop.
    explicit Keyring(std::string installation);

    std::string LoadPassword() override;
    void StorePassword(const std::string& password) override;

private:
    std::string installation;
    // Spares the keyring, which may ask the player to unlock it, a call at every save.
    std::optional<std::string> known;
};

}  // namespace tarnwick::device
