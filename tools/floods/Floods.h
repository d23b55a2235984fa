#pragma once

#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Files.h"

// What one stranger can send a tarnwick-server to wear it down, and how the server bears it: its memory, its disk and
// how long a player waits for a login meanwhile. The server tests hold the server to its bounds with these, and the
// benchmark prints the figures.
namespace tarnwick::floods {

// A tarnwick-server of its own, as a child process, so that its memory is its own.
class ServerProcess {
public:
    // `options` are added to `serve`. Throws std::runtime_error when the server does not start listening.
    ServerProcess(const std::string& program, const std::string& options);
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    int Port() const { return port; }
    pid_t Process() const { return process; }

    // In megabytes. Each throws std::runtime_error when the process cannot be read, as when it has died, so that a
    // server that is gone never passes for a small one.
    double ResidentMegabytes() const;
    // The most that it has held since the last ForgetPeak.
    double PeakMegabytes() const;
    void ForgetPeak() const;
    // The database with its journal.
    double DiskMegabytes() const;

    // Gives the wait status.
    int Stop(int signal);

private:
    double StatusMegabytes(std::string_view field) const;

    TemporaryFolder folder;
    FILE* output = nullptr;
    pid_t process = 0;
    int port = 0;
};

// A reply as it came off the wire.
struct RawReply {
    // 0 when the server hung up or was silent for the line's patience.
    int status = 0;
    std::string body;
    // The reply said that the server ends the connection.
    bool closing = false;

    // "success", the error record's name, or "no answer".
    std::string Outcome() const;
};

// One connection to the server, from an address of loopback's that is bound before connecting, so that the server
// takes it for a client of its own.
class Line {
public:
    Line(int port, const std::string& from, double patienceSeconds);
    ~Line();
    Line(const Line&) = delete;
    Line& operator=(const Line&) = delete;

    // False once the server has hung up or would not take the connection.
    bool IsOpen() const { return socket >= 0; }
    bool Send(std::string_view bytes);
    RawReply Receive();
    // A whole request, with `lines` (each ending in "\r\n") added to its head.
    RawReply Post(std::string_view path, std::string_view body, std::string_view ticket = "",
                  std::string_view lines = "");

private:
    void Close();
    // Waits for more bytes until the deadline. False when none came.
    bool Read(std::chrono::steady_clock::time_point deadline);

    int socket = -1;
    double patience = 0;
    std::string pending;
};

// Keeps one connection for as many requests as the server allows, and opens another when it hangs up.
class KeptLine {
public:
    KeptLine(int port, std::string from);

    RawReply Post(std::string_view path, std::string_view body, std::string_view ticket = "",
                  std::string_view lines = "");

private:
    int port;
    std::string from;
    std::optional<Line> line;
};

// The addresses that strangers send from: 127.0.1.1 and on, the first few unless told.
std::string StrangerAddress(int stranger, int addresses = 8);

// Counts what the server answered, on any number of threads.
class Tally {
public:
    void Add(const std::string& outcome);
    // "success 3, RequestTooLarge 1021"
    std::string Text() const;

private:
    mutable std::mutex mutex;
    std::vector<std::pair<std::string, int>> counts;
};

// What one flood may use, and how it tells what it did.
class Attack {
public:
    Attack(const ServerProcess& server, double seconds) : server(server) { Begin(seconds); }

    // Gives the attack that long from now.
    void Begin(double seconds) { deadline = Clock::now() + Seconds(seconds); }

    int Port() const { return server.Port(); }
    // The flood's time is up, or the server's memory ran so far that going on would only burden the machine.
    bool Over() const { return stopped || Clock::now() >= deadline; }
    void Stop() { stopped = true; }

    // Runs `send(sender)` on that many threads at once, and waits for them.
    static void Together(int senders, const std::function<void(int sender)>& send);
    // A new guest's ticket and id, made from that address.
    std::pair<std::string, std::string> NewGuest(const std::string& from, const std::string& device) const;

    Tally answers;
    // Set when the server ran a request that nobody sent: the flood has failed whatever the figures say.
    std::atomic<bool> ranUnsent = false;

private:
    using Clock = std::chrono::steady_clock;
    static Clock::duration Seconds(double seconds) {
        return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    }

    const ServerProcess& server;
    Clock::time_point deadline;
    std::atomic<bool> stopped = false;
};

struct Flood {
    std::string name;
    // The same, as a figure's name: "new_guests".
    std::string key;
    // Added to the server's `serve`.
    std::string serverOptions;
    // The most that it may take.
    double seconds = 0;
    // Readies what the flood needs (accounts and the like) before the server is measured idle.
    std::function<void(Attack&)> prepare;
    std::function<void(Attack&)> send;
    // Looks afterwards for what the flood must not have done.
    std::function<void(Attack&)> inspect;
};

// Shares `count` requests out among that many senders, each with a line of its own from an address of its own, until
// the attack is over, and tallies the answers.
void Send(Attack& attack, int senders, int count, const std::function<RawReply(KeptLine&, int sent)>& request);

// The floods that strangers have sent: each bounded in count and in time, at each of the server's own figures.
std::vector<Flood> Floods();
// Many connections, each sending its head a byte at a time.
Flood SlowConnections(int connections, double seconds);

struct FloodFigures {
    // Megabytes: held idle after warming up, the most held meanwhile, and held once it settled.
    double idle = 0;
    double peak = 0;
    double settled = 0;
    double settleSeconds = 0;
    double diskGrowth = 0;
    // Seconds for a player's login to an existing account, before the flood and at worst meanwhile.
    double quietLogin = 0;
    double medianLogin = 0;
    double slowestLogin = 0;
    int logins = 0;
    int failedLogins = 0;
    // Times that the server answered the player that it was too busy, and was asked again.
    int busyAnswers = 0;
    bool hitCeiling = false;
    bool ranUnsent = false;
    std::string answers;

    std::string Text() const;
};

// Starts a server of its own for the flood, warms it up, and measures it idle, under the flood and once it settles,
// while a player logs in again and again.
FloodFigures Measure(const std::string& serverProgram, const Flood& flood);

// How far over idle the server may go before a flood is cut short.
inline constexpr double kCeilingMegabytes = 512;
// How long the player waits for a login, asking again while the server is busy, before giving up on it.
inline constexpr double kLoginPatience = 5;

}  // namespace tarnwick::floods
