#pragma once

#include <memory>
#include <string>

#include "backend/Transport.h"
#include "server/EmbeddedBackend.h"

namespace tarnwick {

// The backend to play on: the server at an address or, without one, the embedded service in the data folder.
class BackendChoice {
public:
    BackendChoice(std::string serverUrl, const std::string& dataFolder, server::ServiceOptions options = {});

    // The line must go before this does.
    std::unique_ptr<backend::Transport> Connect();
    // Null when a server was chosen.
    server::EmbeddedBackend* Embedded() { return embedded.get(); }

private:
    std::string serverUrl;
    std::unique_ptr<server::EmbeddedBackend> embedded;
};

}  // namespace tarnwick
