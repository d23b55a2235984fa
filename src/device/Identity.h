#pragma once

#include <string>

namespace tarnwick::device {

// What tells this device from every other: random, made once, and kept in a file that only its owner can read.
class Identity {
public:
    static std::string FileIn(const std::string& dataFolder) { return dataFolder + "/device-id"; }

    // Throws when the file can be neither read nor made.
    explicit Identity(const std::string& dataFolder);

    // A secret: whoever knows it can log in to this device's guest account.
    const std::string& UniqueIdentifier() const { return identifier; }
    // A one-way hash of the identifier, for places that other players can read.
    const std::string& Fingerprint() const { return fingerprint; }

private:
    std::string identifier;
    std::string fingerprint;
};

}  // namespace tarnwick::device
