/*
 * Gives the server's tests a real service on a database of its own, with a clock that moves only
 * when a test advances it. A suite named in OVER_BOTH_LINES runs twice, once calling the service
 * within the process and once over HTTP, and Connect chooses the way. Tests act through a User,
 * whose calls return when the reply has been delivered, so they read as plain steps. A second
 * database connection watches for commits, which lets Refused check that a refused request wrote
 * nothing.
 */
#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <atomic>

#include "backend/Accounts.h"
#include "backend/Client.h"
#include "backend/CloudScript.h"
#include "backend/Currencies.h"
#include "backend/HttpTransport.h"
#include "backend/UserData.h"
#include "base/Files.h"
#include "server/HttpServer.h"
#include "server/Service.h"
#include "server/ShellCommand.h"
#include "server/store/Database.h"

namespace tarnwick::server {

using namespace backend;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Writes a certificate for localhost and its key into `folder`, as cert.pem and key.pem, and gives their paths.
inline std::pair<std::string, std::string> MakeCertificate(const std::string& folder) {
    const std::string certificate = folder + "/cert.pem";
    const std::string key = folder + "/key.pem";
    // `-nodes` leaves the key without a passphrase, so that a server can load it unattended. The
    // paths are not quoted, so `folder` must hold no spaces.
    EXPECT_TRUE(RunShellCommand(
        fmt::format("openssl req -x509 -newkey ed25519 -nodes -subj /CN=localhost -out {} -keyout {} 2>&1", certificate,
                    key),
        ""));
    return {certificate, key};
}

// Somebody with a client of their own, who waits for each reply.
struct User {
    // Shared, so that copies of a User go on using the same client.
    std::shared_ptr<Client> client;
    // This and the two below stay empty for a User who has not logged in.
    std::string id;
    std::string titleId;
    std::string ticket;

    // An error fails the test but does not end it: the caller then gets a default Reply. The
    // callbacks refer to `result`, so DeliverAll has to run them before it returns.
    template <class Request>
    typename Request::Reply Ask(const Request& request) const {
        typename Request::Reply result;
        client->Send(
            request, [&](const auto& reply) { result = reply; },
            [](const Error& error) { ADD_FAILURE() << Request::kPath << ": " << error.name << ": " << error.message; });
        client->DeliverAll();
        return result;
    }

    // The error's name, or "success".
    template <class Request>
    std::string Try(const Request& request) const {
        // Stands unless the error callback replaces it.
        std::string outcome = "success";
        client->Send(request, {}, [&](const Error& error) { outcome = error.name; });
        client->DeliverAll();
        return outcome;
    }

    int Balance(const std::string& currency) const { return Ask(GetUserInventoryRequest{}).VirtualCurrency[currency]; }
    void Save(const std::string& text) const { Ask(UpdateUserDataRequest{{{kSaveDataKey, text}}, kPublicPermission}); }
};

template <class Request>
User LogIn(std::unique_ptr<Transport> line, const Request& login) {
    // This first User has only a client, which is enough to send the login. The one returned
    // shares that client and adds what the reply told. A failed login is reported by Ask, and a
    // User comes back all the same.
    User user{std::make_shared<Client>(std::move(line))};
    const LoginResult result = user.Ask(login);
    return {user.client, result.PlayFabId, result.EntityToken.Entity.Id, result.SessionTicket};
}

template <class Parameter>
ExecuteCloudScriptRequest Function(const char* name, const Parameter& parameter) {
    return CloudScriptCall(name, ToJson(parameter));
}

enum class Line { InProcess, Http };

// A real service on a new database, reached in either way. Its clock starts on a Wednesday.
class ServiceFixture : public testing::TestWithParam<Line> {
protected:
    static constexpr double kHour = DateTime::kSecondsPerHour;
    static constexpr double kDay = DateTime::kSecondsPerDay;

    DateTime Now() const { return now; }
    // Reads and stores in two steps, so only one thread may move the clock, though others may read
    // it meanwhile.
    void Advance(double seconds) { now = Now().AddSeconds(seconds); }

    const std::string& Url() {
        // The HTTP server starts when its address is first asked for, so a test that stays in
        // process never opens a port.
        if (!http) http.emplace(service, ListenOptions{.threads = 32});
        return http->Url();
    }
    std::unique_ptr<Transport> Connect() {
        return GetParam() == Line::Http ? MakeHttpTransport(Url(), 60) : service.Connect();
    }

    User Stranger() { return {std::make_shared<Client>(Connect())}; }
    // The name also makes the device id, so asking for the same name again gives the same account.
    User Guest(const std::string& name) {
        User user = LogIn(Connect(), LoginWithCustomIDRequest{"device of " + name, true});
        user.Ask(UpdateUserTitleDisplayNameRequest{name});
        return user;
    }

    // Moves whenever the service commits a change.
    int DataVersion() { return observer.Get<int>("PRAGMA data_version"); }

    // The error's name, having checked that the request changed nothing.
    template <class Request>
    std::string Refused(const User& user, const Request& request) {
        const int before = DataVersion();
        const std::string outcome = user.Try(request);
        // The added words make a comparison with the bare error name fail, and say why.
        return DataVersion() == before ? outcome : outcome + ", and the database changed";
    }

    // The verifier gives back the code itself if it starts with "good " and a space: "good ann"
    // yields "good ann", while "good" alone is refused.
    ServiceOptions Options() {
        return {
            .clock = [this] { return Now(); },
            .cloudVariables = R"({"appOnline":true})",
            .guildTalents = {{0, {.maxRank = 3}}, {2, {.maxRank = 1, .requiredPoints = 2}}},
            .passwordCost = PasswordCost::Cheapest(),
            // All of a test's players come from one address.
            .newAccountsPerAddress = 1000,
            .verifyGoogle =
                [](const std::string& code) { return code.starts_with("good ") ? std::optional(code) : std::nullopt; },
            .publicUrl = [] { return "https://example.org"; }};
    }

    // The order of these members matters. The path needs the folder, the service's clock reads
    // `now`, and the observer opens the file after the service has. Destruction runs the other
    // way, so the HTTP server goes before the service that it uses.
    TemporaryFolder folder;
    const std::string databasePath = folder.Path() + "/test.db";
    std::atomic<DateTime> now{DateTime::From(2025, 1, 15, 12)};
    Service service{databasePath, Options()};
    // SQLite's data_version moves only for commits made by other connections, so the service's own
    // connection could not be used for this.
    Database observer{databasePath};
    std::optional<HttpServer> http;
};

// The instance prefix is left empty and the lambda names the two runs, so a test of LoginLimits
// ends in /InProcess or /Http.
#define OVER_BOTH_LINES(Suite)                                                      \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::Values(Line::InProcess, Line::Http), \
                             [](const auto& test) { return test.param == Line::Http ? "Http" : "InProcess"; })

}  // namespace tarnwick::server
