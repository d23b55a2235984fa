#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/BackendChoice.h"
#include "base/Files.h"
#include "device/scripted/ScriptedDevice.h"
#include "drive/Line.h"
#include "drive/Puppet.h"
#include "engine/host/HeadlessHost.h"

namespace tarnwick {

class App;
struct Player;

// A simulated phone with the game on it, touched only as a player and a phone can. Every frame waits for the backend's
// replies, so a run repeats exactly. What cannot be done throws DriveError.
class Driver {
public:
    struct Options {
        // A temporary one when empty.
        std::string dataFolder;
        // The embedded backend when empty.
        std::string serverUrl;
        HeadlessHost::Options host;
        // One frame is then one fixed step.
        int framesPerSecond = 50;
        // The driver supplies the clock.
        server::ServiceOptions service;
    };

    // The game is not running yet: see Launch.
    explicit Driver(Options options);
    ~Driver();

    // Signs the device in as a guest, and stores the document as that account's save.
    void InstallSave(const std::string& document);

    // The app's life. It starts with no frame run; the seconds move both clocks.
    void Launch();
    // Ends it properly.
    void Close();
    void Restart(double seconds);
    void Kill(double seconds);
    void Pause();
    void Resume();
    void Away(double seconds);
    void Wait(double seconds);
    bool HasQuit() const;

    // The player's eyes and finger.
    Puppet& Hand();
    void Shot(const std::string& file);

    // The network
    void SetNetwork(bool up);
    void FilterNetwork(Line::Filter filter) { line.SetFilter(std::move(filter)); }
    void FilterReplies(Line::Filter filter) { line.SetReplyFilter(std::move(filter)); }
    // Replies reach the game only once in that many frames.
    void SlowReplies(int frames) { framesPerDelivery = frames; }

    // Looking behind the screen
    const Player& LivePlayer() const;
    std::string ItemId(const std::string& name) const;
    // The account that last logged in; empty when none has.
    std::string AccountId() const { return line.LastLogin().PlayFabId; }
    // The backend's text for that account, also while the network is down.
    std::optional<std::string> Stored(const std::string& key);

    Engine& GetEngine() const;
    HeadlessHost& GetHost() { return host; }
    device::ScriptedDevice& GetDevice() { return device; }
    // Only with the embedded backend.
    server::Operator Operator();

private:
    App& Running() const;
    void RunFrames(double seconds);
    void DeliverReplies();
    void AwaitBackend();
    std::string ChooseDataFolder(const Options& options);
    server::ServiceOptions WithSimulatedClock(server::ServiceOptions service);

    const int framesPerSecond;
    int framesPerDelivery = 1;
    long long framesRun = 0;
    std::optional<TemporaryFolder> temporaryFolder;
    const std::string dataFolder;
    HeadlessHost host;
    device::ScriptedDevice device;
    BackendChoice backend;
    Line line;
    Puppet puppet{[this](double seconds) { RunFrames(seconds); }};
    std::unique_ptr<App> app;
};

}  // namespace tarnwick
