/*
 * Measures the server's save rate, its leaderboard queries and its logins under load. For saves
 * and leaderboards a RunningServer lives inside this process on a temporary folder, and Guests
 * talk to it over HTTP. For floods the path of the separate server program goes to the flood code,
 * and its figures are set against a quiet or idle server. Setup such as logins and filling tables
 * stays outside the timed sections.
 */
#include "ServerBench.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <future>

#include "backend/HttpTransport.h"
#include "backend/Statistics.h"
#include "backend/UserData.h"
#include "base/Files.h"
#include "base/Json.h"
#include "floods/Floods.h"
#include "server/HttpServer.h"
#include "server/Service.h"
#include "server/Statistics.h"
#include "server/accounts/Accounts.h"

namespace tarnwick::bench {
namespace {

using namespace server;

constexpr int kClients = 16;
constexpr int kSavesPerRound = 50;
constexpr int kRounds = 5;
constexpr size_t kSaveSize = 20000;
constexpr int kPlayers = 100000;
// An odd number, so that the median is a real sample: index 25 of 51.
constexpr int kListsMeasured = 51;
constexpr const char* kStatistic = "Hero Level";

template <class Work>
double SecondsFor(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct RunningServer {
    // Declared first, so it exists before the database path is built from it and is destroyed
    // last, after the service and the HTTP server.
    TemporaryFolder folder;
    std::string databasePath = folder.Path() + "/bench.db";
    // Its guests all come from this machine.
    Service service{databasePath, {.newAccountsPerAddress = 1000}};
    HttpServer http{service, {}};
};

class Guest {
public:
    Guest(const RunningServer& server, int device) : line(MakeHttpTransport(server.http.Url())) {
        // This first request goes out with an empty ticket; Post sends the one stored here from
        // then on. Guests with different device numbers log in under different ids.
        ticket = Ask(LoginWithCustomIDRequest{std::to_string(device), true}).SessionTicket;
    }

    template <class Request>
    typename Request::Reply Ask(const Request& request) {
        return *FromJson<SuccessEnvelope<typename Request::Reply>>(Post(Request::kPath, ToJson(request))).data;
    }

    std::string Post(const char* path, const std::string& body) {
        const WireReply reply = line->Exchange({path, ticket, body});
        // Throwing here keeps a refused request from being counted as a fast one, and lets Ask
        // read the reply as a success.
        if (reply.status != kStatusOk) throw std::runtime_error(ReadError(reply).message);
        return reply.body;
    }

private:
    std::unique_ptr<Transport> line;
    std::string ticket;
};

// Versions differ throughout, because SQLite does not write the pages of a value that have not changed.
std::string Save(int version) {
    // A field is named after the length of the text so far, which keeps the names distinct:
    // "field1", then "field17". The number has six digits for the versions in use, so all of them
    // make saves of equal length.
    std::string save = "{";
    while (save.size() < kSaveSize) save += fmt::format(R"("field{}":{},)", save.size(), 100000 + version);
    // Replaces the comma after the last field.
    save.back() = '}';
    return save;
}

// Gives the master id of the last on the board.
std::string FillLeaderboard(const std::string& databasePath) {
    Database db(databasePath);
    const ServiceOptions options;
    // One transaction for the whole table spares a commit for each of the 100,000 accounts.
    return db.Transact([&] {
        Account account;
        for (int player = 1; player <= kPlayers; ++player) {
            account = CreateAccount(db, {});
            // Players 1, 2 and 3 get 37, 74 and 11. As 37 and 100 share no factor, the values 0 to
            // 99 come up equally often, 1,000 players on each. The final player gets 0, the
            // lowest.
            UpdateStatistic({db, options, {}, account}, {kStatistic, player * 37 % 100, account.masterId});
        }
        return account.masterId;
    });
}

template <class Request>
double MedianMilliseconds(Guest& guest, const Request& request) {
    std::vector<double> seconds;
    for (int list = 0; list < kListsMeasured; ++list) {
        seconds.push_back(SecondsFor([&] {
            // A shorter list would be less work than the figure claims to measure, so it ends the
            // run.
            if (guest.Ask(request).Leaderboard.size() != kMaxLeaderboardResults)
                throw std::runtime_error("A list came back short.");
        }));
    }
    std::ranges::sort(seconds);
    return 1000 * seconds[seconds.size() / 2];
}

}  // namespace

SaveRates MeasureSaves() {
    const RunningServer server;
    std::vector<Guest> guests;
    for (int client = 0; client < kClients; ++client) guests.emplace_back(server, client);
    // In the same folder as the server's database, so that both write to the same file system.
    Database bare(server.folder.Path() + "/bare.db");
    bare.RunScript("CREATE TABLE saves (player INTEGER PRIMARY KEY, value TEXT)");

    // The clients' own work is done beforehand: in life they have machines of their own.
    std::vector<std::string> saves;
    std::vector<std::string> bodies;
    for (int version = 0; version < kSavesPerRound; ++version) {
        bodies.push_back(
            ToJson(UpdateUserDataRequest{{{kSaveDataKey, saves.emplace_back(Save(version))}}, kPublicPermission}));
    }
    const auto writeBare = [&] {
        // Goes through the players before the next version, and version 49 is followed by 0 in the
        // next round, so a player's row never gets the same value twice in a row.
        for (const std::string& save : saves) {
            for (int client = 0; client < kClients; ++client) {
                bare.Run("INSERT INTO saves VALUES (?1, ?2) ON CONFLICT DO UPDATE SET value = ?2", client, save);
            }
        }
    };
    const auto writeOverHttp = [&] {
        std::vector<std::future<void>> clients;
        for (Guest& guest : guests) {
            // One thread per guest, so a guest's connection and ticket are not shared, and its own
            // saves go out one after another.
            clients.push_back(std::async(std::launch::async, [&] {
                for (const std::string& body : bodies) guest.Post(UpdateUserDataRequest::kPath, body);
            }));
        }
        // get() waits for the client and rethrows what it threw, so a failed save ends the
        // measurement.
        for (auto& client : clients) client.get();
    };

    // In turns, so that a change in the machine's load falls on both.
    double bareSeconds = 0;
    double httpSeconds = 0;
    for (int round = 0; round < kRounds; ++round) {
        bareSeconds += SecondsFor(writeBare);
        httpSeconds += SecondsFor(writeOverHttp);
    }
    // 16 clients x 50 saves x 5 rounds = 4,000 saves on either side; 8 seconds in total would mean
    // 500 a second.
    constexpr double kSaves = kClients * kSavesPerRound * kRounds;
    return {kSaves / httpSeconds, kSaves / bareSeconds};
}

LeaderboardTimes MeasureLeaderboards() {
    const RunningServer server;
    const std::string last = FillLeaderboard(server.databasePath);
    Guest guest(server, 0);
    // Both lists are asked for by the same guest. The second is centred on the last player by
    // passing that player's id.
    return {MedianMilliseconds(guest, GetLeaderboardRequest{kStatistic}),
            MedianMilliseconds(guest, GetLeaderboardAroundPlayerRequest{kStatistic, kMaxLeaderboardResults, last})};
}

FloodCosts MeasureFloods() {
    // Looks beside the running program, so the working directory does not matter.
    const std::string server =
        (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "tarnwick-server").string();
    FloodCosts costs;
    const floods::FloodFigures slow = floods::Measure(server, floods::SlowConnections(1000, 12));
    // Ratios to a quiet login depend less on the machine's speed: 30 ms against a quiet 10 ms
    // gives 3.
    costs.slowLoginRatio = slow.medianLogin / slow.quietLogin;
    costs.slowLoginWorst = slow.slowestLogin / slow.quietLogin;
    for (const floods::Flood& flood : floods::Floods()) {
        const floods::FloodFigures figures = floods::Measure(server, flood);
        // The idle level is taken off both: 20 MB idle, 50 at the peak and 25 settled give 30 and
        // 5.
        costs.floods.push_back({flood.key, figures.peak - figures.idle, figures.settled - figures.idle});
    }
    return costs;
}

}  // namespace tarnwick::bench
