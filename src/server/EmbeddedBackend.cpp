/*
 * Runs the service on a database file in the given folder, and starts a web server when the
 * recovery form's address is first asked for.
 */
#include "server/EmbeddedBackend.h"

#include <filesystem>

#include "server/HttpServer.h"
#include "server/ShippedContent.h"

namespace tarnwick::server {
namespace {

std::string DatabaseIn(const std::string& folder) {
    std::filesystem::create_directories(folder);
    return folder + "/backend.db";
}

}  // namespace

EmbeddedBackend::EmbeddedBackend(const std::string& folder, ServiceOptions options)
    : service(DatabaseIn(folder), Complete(std::move(options))) {}

// Defined here because deleting the server needs its complete type, which the header only
// declares.
EmbeddedBackend::~EmbeddedBackend() = default;

ServiceOptions EmbeddedBackend::Complete(ServiceOptions options) {
    // Captures this object, so it must stay in place while the service lives.
    options.publicUrl = [this] { return RecoveryFormUrl(); };
    return WithShippedContent(std::move(options));
}

std::string EmbeddedBackend::RecoveryFormUrl() {
    // Threads that ask at once share one server.
    std::call_once(formOpened, [this] {
        form = std::make_unique<HttpServer>(service, ListenOptions{.threads = 4, .recoveryFormOnly = true});
    });
    return form->Url();
}

}  // namespace tarnwick::server
