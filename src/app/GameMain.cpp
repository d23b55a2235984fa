/*
 * Runs the windowed game from the command line. It settles on a data folder, joins a device, a
 * backend and a window in one app, and lets the host drive the engine until `Run` returns. An
 * exception on the way is printed and ends the process with a failing status.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>

#include "app/App.h"
#include "app/BackendChoice.h"
#include "device/desktop/DesktopDevice.h"
#include "engine/host/WindowHost.h"

namespace tarnwick {
namespace {

// An empty variable counts as unset: with XDG_DATA_HOME empty and HOME at /home/a, the folder is
// /home/a/.local/share/tarnwick.
std::string DefaultDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::string(data) + "/tarnwick";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/tarnwick";
    throw std::runtime_error("There is no home folder to keep the game's files in; name one with --data.");
}

// Locals are destroyed in reverse order, so the app and its line go before the backend, which must
// outlive them.
void Play(const std::string& serverUrl, const std::string& dataFolder) {
    device::DesktopDevice device(dataFolder);
    BackendChoice backend(serverUrl, dataFolder);
    WindowHost host("Tarnwick");
    App app(host, device.Parts(), backend.Connect());
    host.Run(app.GetEngine(), [&] { app.GetClient().Deliver(); });
    app.End();
}

}  // namespace
}  // namespace tarnwick

int main(int argc, char** argv) {
    std::string serverUrl;
    std::string dataFolder;
    CLI::App command("Tarnwick, an idle role-playing game");
    command.add_option("--server", serverUrl, "Play on this server instead of the embedded backend")->type_name("URL");
    command.add_option("--data", dataFolder, "Where the device's and the embedded backend's files are kept")
        ->type_name("DIR");
    CLI11_PARSE(command, argc, argv);

    try {
        tarnwick::Play(serverUrl, dataFolder.empty() ? tarnwick::DefaultDataFolder() : dataFolder);
    } catch (const std::exception& error) {
        std::cerr << "tarnwick: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
