/*
 * Decides once, at construction, between an HTTP server and an embedded service; later connections
 * follow that choice.
 */
#include "app/BackendChoice.h"

#include "backend/HttpTransport.h"

namespace tarnwick {

BackendChoice::BackendChoice(std::string url, const std::string& dataFolder, server::ServiceOptions options)
    : serverUrl(std::move(url)) {
    // Tests the member, because `url` has been moved from.
    if (serverUrl.empty()) embedded = std::make_unique<server::EmbeddedBackend>(dataFolder, std::move(options));
}

std::unique_ptr<backend::Transport> BackendChoice::Connect() {
    return embedded ? embedded->Connect() : backend::MakeHttpTransport(serverUrl);
}

}  // namespace tarnwick
