#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "server/Service.h"

namespace tarnwick::server {

class HttpServer;

// The backend inside the game, kept in a folder on the player's machine. It opens no port until a recovery mail needs
// a form to link to, and then only on loopback and only for that form.
class EmbeddedBackend {
public:
    // Remote values and guild talents that the options leave empty are the content's.
    explicit EmbeddedBackend(const std::string& folder, ServiceOptions options = {});
    ~EmbeddedBackend();

    // The line must go before this does.
    std::unique_ptr<backend::Transport> Connect() { return service.Connect(); }
    server::Operator Operator() { return service.Operator(); }

private:
    ServiceOptions Complete(ServiceOptions options);
    std::string RecoveryFormUrl();

    Service service;
    std::once_flag formOpened;
    std::unique_ptr<HttpServer> form;
};

}  // namespace tarnwick::server
