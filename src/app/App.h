#pragma once

#include <memory>

#include "engine/scene/Engine.h"
#include "game/core/Platform.h"

namespace tarnwick {

// One run of the game: the scene on a host, with a device and a line to the backend. Destroying it without `End` is the
// app being killed.
class App {
public:
    App(Host& host, const device::Device& device, std::unique_ptr<backend::Transport> transport);

    backend::Client& GetClient() { return client; }
    Engine& GetEngine() { return engine; }

    // Quits, unless the game has done so itself, and waits until its last save is with the backend.
    void End();

private:
    backend::Client client;
    PlatformScope platform;
    Engine engine;
};

}  // namespace tarnwick
