#include "app/App.h"

#include "base/Files.h"

namespace tarnwick {
namespace {

// Room for a request that is under way to time out, and for the save behind it.
constexpr double kLastSaveSeconds = 25;

}  // namespace

App::App(Host& host, const device::Device& device, std::unique_ptr<backend::Transport> transport)
    : client(std::move(transport)), platform(client, device), engine(host, AssetPath("scene")) {}

void App::End() {
    engine.Quit();
    client.Flush(kLastSaveSeconds);
}

}  // namespace tarnwick
