#pragma once

#include "backend/Client.h"
#include "device/Device.h"

// The game's one way to the backend and to the machine it runs on.
namespace tarnwick {

// Saved records carry the version, which grows as a decimal number. The backend's version gate reads the build number.
inline constexpr const char* kAppVersion = "1.0";
inline constexpr int kBuildNumber = 1;

// Backend().Send(request, Bind(&Screen::OnReply), Bind(Errors::OnSharedError));
backend::Client& Backend();
const device::Device& ThisDevice();

// Lends the game its client and its device for as long as it lives. They outlast every reload of the scene.
class PlatformScope {
public:
    PlatformScope(backend::Client& client, const device::Device& device);
    ~PlatformScope();
    PlatformScope(const PlatformScope&) = delete;
    PlatformScope& operator=(const PlatformScope&) = delete;

private:
    friend backend::Client& Backend();
    friend const device::Device& ThisDevice();

    backend::Client& client;
    const device::Device device;
};

}  // namespace tarnwick
