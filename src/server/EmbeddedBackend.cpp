#include "server/EmbeddedBackend.h"

#include <filesystem>
#include <stdexcept>

#include "base/Files.h"
#include "server/HttpServer.h"

namespace tarnwick::server {
namespace {

std::string DatabaseIn(const std::string& folder) {
    std::filesystem::create_directories(folder);
    return folder + "/backend.db";
}

}  // namespace

EmbeddedBackend::EmbeddedBackend(const std::string& folder, ServiceOptions options)
    : service(DatabaseIn(folder), Complete(std::move(options))) {}

EmbeddedBackend::~EmbeddedBackend() = default;

ServiceOptions EmbeddedBackend::Complete(ServiceOptions options) {
    if (options.cloudVariables.empty()) options.cloudVariables = DefaultCloudVariables();
    options.publicUrl = [this] { return RecoveryFormUrl(); };
    return options;
}

std::string EmbeddedBackend::RecoveryFormUrl() {
    std::call_once(formOpened, [this] {
        form = std::make_unique<HttpServer>(service, ListenOptions{.threads = 4, .recoveryFormOnly = true});
    });
    return form->Url();
}

std::string DefaultCloudVariables() {
    const std::string path = AssetPath("content/CloudVariables.json");
    const auto text = ReadFile(path);
    if (!text) throw std::runtime_error("Cannot read " + path);
    return *text;
}

}  // namespace tarnwick::server
