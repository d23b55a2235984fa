/*
 * Runs the app on a headless host with a scripted device, and moves simulated time in fixed
 * frames. RunFrames is the core: it hands over replies, advances the clock, runs an engine frame
 * and waits for the requests which that frame made, so the game does not race the backend. Launch
 * creates the app and Kill or Close destroys it, while the host, device, backend and line live on
 * across restarts. Calls that need a live game go through Running, which throws before the launch
 * and after the game has quit.
 */
#include "drive/Driver.h"

#include <algorithm>

#include "app/App.h"
#include "backend/UserData.h"
#include "base/Numbers.h"
#include "game/core/AppSettings.h"
#include "game/core/content/ItemDatabase.h"
#include "game/core/player/PlayerManager.h"
#include "game/core/save/LocalSettingsManager.h"

namespace tarnwick {
namespace {

// Longer than any transport waits for an answer.
constexpr double kPatienceSeconds = 600;

// Sends a request from outside the game and unwraps the data of its reply. The request type names
// its own path and reply type. A body that does not parse as a success, or that carries no data,
// throws DriveError.
template <class Request>
typename Request::Reply Call(backend::Transport& transport, const std::string& ticket, const Request& request) {
    const backend::WireReply reply = transport.Exchange({Request::kPath, ticket, ToJson(request)});
    const auto envelope = TryFromJson<backend::SuccessEnvelope<typename Request::Reply>>(reply.body);
    if (!envelope || !envelope->data) throw DriveError("the backend failed: " + backend::ReadError(reply).message);
    return *envelope->data;
}

}  // namespace

// Members are initialised in their declared order, which matters here: dataFolder must be ready
// for the device and the backend, and ChooseDataFolder fills temporaryFolder, which therefore has
// to be declared before dataFolder.
Driver::Driver(Options options)
    : framesPerSecond(options.framesPerSecond),
      dataFolder(ChooseDataFolder(options)),
      host(options.host),
      device(dataFolder),
      backend(options.serverUrl, dataFolder, WithSimulatedClock(std::move(options.service))) {}

// Defined here, where App is a complete type, as the unique_ptr needs in order to delete it.
Driver::~Driver() = default;

void Driver::InstallSave(const std::string& document) {
    // Connects through the line, so a cut network stops this too, and the login is noted for
    // AccountId and Stored.
    const auto transport = line.Carry(backend.Connect());
    const backend::LoginResult login =
        Call(*transport, "", backend::LoginWithCustomIDRequest{device.identity.UniqueIdentifier(), true});
    Call(*transport, login.SessionTicket,
         backend::UpdateUserDataRequest{{{backend::kSaveDataKey, document}}, backend::kPublicPermission});

    // Reached only when both calls have succeeded, as Call throws otherwise, so a failed upload
    // leaves the device's login status as it was.
    device.store.SetInt(LocalSettingsManager::kLoggedInStatusKey, static_cast<int>(AppSettings::LoggedInStatus::GUEST));
    if (!device.store.Save()) throw DriveError("cannot write to " + dataFolder);
}

void Driver::Launch() {
    // The device outlives the app, so its store is read again before a new app is built on it.
    device.store.Reload();
    app = std::make_unique<App>(host, device.Parts(), line.Carry(backend.Connect()));
}

void Driver::Close() {
    if (app) app->End();
    app.reset();
}

void Driver::Restart(double seconds) {
    Close();
    // Close has already dropped the app, so Kill merely lets the seconds pass and launches again.
    Kill(seconds);
}

void Driver::Kill(double seconds) {
    // End is left out on purpose of a kill, and the clock moves while no app exists.
    app.reset();
    host.Advance(seconds);
    Launch();
}

void Driver::Pause() {
    GetEngine().SetPaused(true);
    // Requests that pausing sets off are served here, before Away moves the clock.
    DeliverReplies();
}

void Driver::Resume() {
    GetEngine().SetPaused(false);
    AwaitBackend();
}

void Driver::Away(double seconds) {
    Pause();
    host.Advance(seconds);
    Resume();
    // Zero seconds still run one frame, in which the game can notice how long it was away.
    RunFrames(0);
}

void Driver::Wait(double seconds) {
    // RunFrames returns silently when the game has quit, so this check is what reports it.
    Running();
    RunFrames(seconds);
}

// Also true before Launch and after Close, when there is no app.
bool Driver::HasQuit() const { return !app || app->GetEngine().HasQuit(); }

Puppet& Driver::Hand() {
    Running();
    return puppet;
}

void Driver::Shot(const std::string& file) { host.SaveShot(GetEngine(), file); }

Engine& Driver::GetEngine() const { return Running().GetEngine(); }

void Driver::SetNetwork(bool up) {
    FilterNetwork([up](const backend::WireRequest&) { return up; });
}

const Player& Driver::LivePlayer() const {
    Running();
    return PlayerManager::instance->player;
}

std::string Driver::ItemId(const std::string& name) const {
    Running();
    const Item* item = ItemDatabase::instance->GetItemByName(name);
    if (!item) throw DriveError("no item is named " + name);
    return item->itemId;
}

std::optional<std::string> Driver::Stored(const std::string& key) {
    const backend::LoginResult login = line.LastLogin();
    if (login.PlayFabId.empty()) return std::nullopt;
    // The simulated clock can outrun a session, and the operator needs none.
    if (backend.Embedded()) {
        const bool deleted = Operator().FindPlayers(login.PlayFabId).empty();
        return deleted ? std::nullopt : Operator().StoredUserData(login.PlayFabId, key);
    }

    // Connects past the line, so the filters do not apply and a cut network does not matter.
    const auto stored = Call(*backend.Connect(), login.SessionTicket, backend::GetUserDataRequest{login.PlayFabId});
    const std::string* text = stored.Find(key);
    return text ? std::optional(*text) : std::nullopt;
}

server::Operator Driver::Operator() {
    if (!backend.Embedded()) throw DriveError("only the embedded backend has an operator");
    return backend.Embedded()->Operator();
}

App& Driver::Running() const {
    if (HasQuit()) throw DriveError("quit");
    return *app;
}

void Driver::RunFrames(double seconds) {
    const double frame = 1.0 / framesPerSecond;
    // Rounds to whole frames, but runs at least one: at 50 frames a second, 2 seconds are 100
    // frames and 0 seconds is 1. HasQuit is asked before each frame, as the one before may have
    // ended the game.
    for (int left = std::max(1, RoundToInt(seconds * framesPerSecond)); left > 0 && !HasQuit(); --left) {
        // The count runs on across calls and restarts: with framesPerDelivery at 3, replies are
        // handed over at counts 0, 3, 6 and so on.
        if (framesRun++ % framesPerDelivery == 0) DeliverReplies();
        host.Advance(frame);
        app->GetEngine().RunFrame(frame);
        AwaitBackend();
    }
}

void Driver::DeliverReplies() {
    // A delivered reply can make the game send further requests, hence the wait after it.
    app->GetClient().DeliverAll();
    AwaitBackend();
}

// Every request is served before the clock or the network can change under it.
void Driver::AwaitBackend() { app->GetClient().Flush(kPatienceSeconds); }

std::string Driver::ChooseDataFolder(const Options& options) {
    if (!options.dataFolder.empty()) return options.dataFolder;
    const std::string& folder = temporaryFolder.emplace().Path();
    // A phone that never meets another needs no random identifier, which would make two runs' records differ.
    if (options.serverUrl.empty()) WriteFileAtomically(device::Identity::FileIn(folder), "simulated-phone-identifier");
    return folder;
}

server::ServiceOptions Driver::WithSimulatedClock(server::ServiceOptions service) {
    // The clock is read from the host at each call, so time that the driver advances passes for
    // the backend too. The lambda holds this, so the host must exist before the backend does.
    service.clock = [this] { return host.WorldNow(); };
    return service;
}

}  // namespace tarnwick
