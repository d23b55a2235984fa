#include "floods/Floods.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <span>
#include <stdexcept>
#include <thread>

#include "backend/Accounts.h"
#include "backend/TitleData.h"
#include "backend/UserData.h"
#include "backend/Wire.h"
#include "base/Json.h"
#include "base/Strings.h"

namespace tarnwick::floods {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using backend::LoginResult;
using backend::SuccessEnvelope;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

std::string Head(std::string_view path, size_t length, std::string_view ticket, std::string_view lines) {
    std::string head = fmt::format("POST {} HTTP/1.1\r\nHost: tarnwick\r\nContent-Type: application/json\r\n", path);
    if (!ticket.empty()) head += fmt::format("{}: {}\r\n", backend::kTicketHeader, ticket);
    return head + fmt::format("Content-Length: {}\r\n{}\r\n", length, lines);
}

std::optional<LoginResult> LoginOf(const RawReply& reply) {
    if (reply.status != backend::kStatusOk) return std::nullopt;
    const auto envelope = TryFromJson<SuccessEnvelope<LoginResult>>(reply.body);
    return envelope && envelope->data ? envelope->data : std::nullopt;
}

template <class Request>
RawReply Ask(int port, const std::string& from, const Request& request, std::string_view ticket = "",
             double patience = kLoginPatience) {
    Line line(port, from, patience);
    return line.Post(Request::kPath, ToJson(request), ticket);
}

// "[{},{},...]" of that many bytes: as many values as a body of that size can hold.
std::string EmptyObjects(size_t bytes) {
    std::string body = "[{}";
    while (body.size() + 4 <= bytes) body += ",{}";
    return body + "]";
}

// Header lines of 8 kB, with never a blank line to end the head, from a few connections at once.
void SendEndlessHeads(Attack& attack) {
    constexpr int kSenders = 4;
    constexpr int kLines = 42'000;
    const std::string headerLine = "X-Filler: " + std::string(8000, 'x') + "\r\n";
    std::atomic<int> sent = 0;
    Attack::Together(kSenders, [&](int sender) {
        while (sent < kLines && !attack.Over()) {
            Line line(attack.Port(), StrangerAddress(sender), 2);
            if (!line.Send("POST /Client/GetTime HTTP/1.1\r\nHost: tarnwick\r\n")) {
                std::this_thread::sleep_for(50ms);
                continue;
            }
            while (sent < kLines && !attack.Over() && line.Send(headerLine)) ++sent;
            attack.answers.Add(line.Receive().Outcome());
        }
    });
}

// Each connection sends the first bytes of its head at once and then a byte every 4 s, and opens another when the
// server drops it. The lines are held by one thread, as a stranger's one small program would.
void HoldHeads(Attack& attack, int connections, const std::string& head, size_t firstBytes) {
    // As many addresses as a stranger needs to hold them all, past a bound of connections for each.
    const int addresses = std::clamp(connections / 16, 8, 250);
    std::vector<std::optional<Line>> lines(connections);
    std::vector<size_t> sent(connections);
    while (!attack.Over()) {
        for (int index = 0; index < connections && !attack.Over(); ++index) {
            auto& line = lines[index];
            if (!line || !line->IsOpen() || sent[index] == head.size()) {
                if (line) attack.answers.Add(line->IsOpen() ? "sent whole" : "dropped");
                line.emplace(attack.Port(), StrangerAddress(index, addresses), 1);
                sent[index] = 0;
            }
            const size_t bytes = sent[index] == 0 ? std::max<size_t>(firstBytes, 1) : 1;
            if (line->IsOpen() && line->Send(std::string_view(head).substr(sent[index], bytes))) sent[index] += bytes;
        }
        for (int wait = 0; wait < 40 && !attack.Over(); ++wait) std::this_thread::sleep_for(100ms);
    }
    for (const auto& line : lines) attack.answers.Add(line && line->IsOpen() ? "held to the end" : "dropped");
}

void Trickle(Attack& attack, int connections) {
    HoldHeads(attack, connections, "POST /Client/GetTime HTTP/1.1\r\nHost: tarnwick\r\nContent-Length: 2\r\n\r\n{}", 1);
}

// Heads just under the bound, held open by as many connections as the server takes, from a few hundred addresses.
void HoldFullHeads(Attack& attack) {
    constexpr size_t kHeadBytes = 15'000;
    const std::string head =
        "POST /Client/GetTime HTTP/1.1\r\nHost: tarnwick\r\nX-Filler: " + std::string(kHeadBytes + 100, 'x');
    HoldHeads(attack, 4000, head, kHeadBytes);
}

// A chunked body over the limit, whose last bytes, sent once the server has answered, are a whole request of its own.
// A proxy that shares its connections to the server would take them for the body, and the server must never run them.
void Smuggle(Attack& attack) {
    const std::string hidden = ToJson(backend::LoginWithCustomIDRequest{.CustomId = "smuggled", .CreateAccount = true});
    const std::string second = Head(backend::LoginWithCustomIDRequest::kPath, hidden.size(), "", "") + hidden;
    const std::string filler(17'000, ' ');
    const std::string first =
        fmt::format("POST {} HTTP/1.1\r\nHost: tarnwick\r\nTransfer-Encoding: chunked\r\n\r\n{:x}\r\n{}\r\n",
                    backend::LoginWithPlayFabRequest::kPath, filler.size(), filler);
    std::atomic<int> sent = 0;
    Attack::Together(8, [&](int sender) {
        while (sent++ < 400 && !attack.Over()) {
            Line line(attack.Port(), StrangerAddress(sender), 2);
            if (!line.Send(first)) continue;
            attack.answers.Add(line.Receive().Outcome());
            if (!line.Send(second)) continue;
            const RawReply after = line.Receive();
            if (after.status != 0) attack.answers.Add("then " + after.Outcome());
            if (after.body.find("SessionTicket") != std::string::npos) attack.ranUnsent = true;
        }
    });
}

void LookForTheSmuggledAccount(Attack& attack) {
    const RawReply reply = Ask(attack.Port(), "127.0.0.1", backend::LoginWithCustomIDRequest{.CustomId = "smuggled"});
    if (reply.status == backend::kStatusOk) attack.ranUnsent = true;
}

// As a proxy passes them on: every request from the proxy's address, each naming a client of 8 kB of junk, and each a
// failed login, which is counted against the client's address.
void SendJunkAddresses(Attack& attack) {
    const std::string junk(8000, 'j');
    Attack::Together(8, [&](int sender) {
        KeptLine proxy(attack.Port(), "127.0.0.2");
        for (int sent = sender; sent < 20'000 && !attack.Over(); sent += 8) {
            const std::string body =
                ToJson(backend::LoginWithPlayFabRequest{fmt::format("nobody{}", sent), "a wrong guess"});
            const std::string header = fmt::format("X-Forwarded-For: 10.0.0.1, {}{}\r\n", sent, junk);
            attack.answers.Add(proxy.Post(backend::LoginWithPlayFabRequest::kPath, body, "", header).Outcome());
        }
    });
}

// Stores public keys of 250 kB, or of the largest size below that the server takes, until it takes no more, and
// gives the bytes stored.
long long StoreAllItMay(const Attack& attack, KeptLine& line, const std::string& ticket) {
    constexpr int kKeys = 32;
    long long stored = 0;
    size_t size = 250'000;
    for (int key = 0; key < kKeys && size >= 1000 && !attack.Over();) {
        const std::string body = ToJson(backend::UpdateUserDataRequest{
            {{fmt::format("key{}", key), std::string(size, 'k')}}, backend::kPublicPermission});
        if (line.Post(backend::UpdateUserDataRequest::kPath, body, ticket).status == backend::kStatusOk) {
            stored += static_cast<long long>(size);
            ++key;
        } else {
            size /= 2;
        }
    }
    return stored;
}

// Each new guest stores all that it may, until 160 MB have been stored.
void MakeGuests(Attack& attack) {
    std::atomic<long long> stored = 0;
    Send(attack, 8, 2000, [&](KeptLine& line, int sent) {
        const RawReply made =
            line.Post(backend::LoginWithCustomIDRequest::kPath,
                      ToJson(backend::LoginWithCustomIDRequest{fmt::format("stranger {}", sent), true}));
        if (const auto login = LoginOf(made); login && stored < 160'000'000)
            stored += StoreAllItMay(attack, line, login->SessionTicket);
        return made;
    });
}

void Registrations(Attack& attack) {
    Send(attack, 8, 400, [](KeptLine& line, int sent) {
        const auto request = backend::RegisterPlayFabUserRequest{
            fmt::format("reg{}@example.org", sent), fmt::format("reg{}", sent), std::nullopt, "long secret"};
        return line.Post(request.kPath, ToJson(request));
    });
}

// One guest stores all the public keys that it may, and another reads them over and over, many at once.
struct PublicKeys {
    std::string ownerId;
    std::string readerTicket;

    void Prepare(Attack& attack) {
        const auto [ownerTicket, id] = attack.NewGuest(StrangerAddress(0), "key owner");
        ownerId = id;
        readerTicket = attack.NewGuest(StrangerAddress(1), "key reader").first;
        KeptLine line(attack.Port(), StrangerAddress(0));
        attack.answers.Add(fmt::format("stored {} kB", StoreAllItMay(attack, line, ownerTicket) / 1000));
    }

    void Read(Attack& attack) const {
        const std::string body = ToJson(backend::GetUserDataRequest{ownerId});
        Send(attack, 128, 256,
             [&](KeptLine& line, int) { return line.Post(backend::GetUserDataRequest::kPath, body, readerTicket); });
    }
};

constexpr const char* kPlayerDevice = "a player's phone";

// Logs the player in on a new connection, as a phone coming back would, and gives how long it took to get in and how
// often the server was too busy. A busy server is asked again at once, as the player who is offered "Retry" would.
struct PlayerLogin {
    double seconds = 0;
    bool answered = false;
    int busy = 0;
};

PlayerLogin LogInThePlayer(int port) {
    const auto start = Clock::now();
    PlayerLogin login;
    while (!login.answered && SecondsSince(start) < kLoginPatience) {
        const RawReply reply = Ask(port, "127.0.0.1", backend::LoginWithCustomIDRequest{kPlayerDevice}, "",
                                   kLoginPatience - SecondsSince(start));
        login.answered = LoginOf(reply).has_value();
        if (login.answered || reply.Outcome() != "ServiceUnavailable") break;
        ++login.busy;
    }
    login.seconds = SecondsSince(start);
    return login;
}

double Median(std::vector<double> samples) {
    if (samples.empty()) return 0;
    std::ranges::sort(samples);
    return samples[samples.size() / 2];
}

// Gives what the server holds once it has stopped giving memory back, or after a minute.
double Settle(const ServerProcess& server, double& seconds) {
    constexpr size_t kSteadyReadings = 5;
    const auto start = Clock::now();
    std::vector<double> readings;
    while (true) {
        readings.push_back(server.ResidentMegabytes());
        const auto last = std::span(readings).last(std::min(readings.size(), kSteadyReadings));
        const auto [low, high] = std::ranges::minmax(last);
        if ((last.size() == kSteadyReadings && high - low < 1) || SecondsSince(start) >= 60) break;
        std::this_thread::sleep_for(500ms);
    }
    seconds = SecondsSince(start);
    return readings.back();
}

}  // namespace

ServerProcess::ServerProcess(const std::string& program, const std::string& options) {
    // Floods hold thousands of connections, at both ends.
    OpenAsManyFilesAsAllowed();
    output = popen(
        fmt::format("echo $$; exec '{}' serve --db '{}/game.db' --port 0 {}", program, folder.Path(), options).c_str(),
        "r");
    char address[100];
    if (!output || std::fscanf(output, "%d Listening on %99s", &process, address) != 2)
        throw std::runtime_error("The server did not start.");
    const std::string url = address;
    port = std::stoi(url.substr(url.rfind(':') + 1));
}

ServerProcess::~ServerProcess() { Stop(SIGKILL); }

int ServerProcess::Stop(int signal) {
    if (!output) return -1;
    kill(process, signal);
    return pclose(std::exchange(output, nullptr));
}

double ServerProcess::StatusMegabytes(std::string_view field) const {
    const std::string status = ReadFile(fmt::format("/proc/{}/status", process)).value_or("");
    // A process that has ended, and not yet been waited for, has a status but no memory in it.
    const size_t line = status.find(field);
    if (!output || line == status.npos) throw std::runtime_error("The server is not running.");
    return std::stod(status.substr(line + field.size())) / 1024;
}

double ServerProcess::ResidentMegabytes() const { return StatusMegabytes("VmRSS:"); }
double ServerProcess::PeakMegabytes() const { return StatusMegabytes("VmHWM:"); }

void ServerProcess::ForgetPeak() const {
    std::ofstream file(fmt::format("/proc/{}/clear_refs", process));
    if (!(file << "5" << std::flush)) throw std::runtime_error("Cannot reset the server's peak memory.");
}

double ServerProcess::DiskMegabytes() const {
    double bytes = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder.Path()))
        if (file.is_regular_file()) bytes += static_cast<double>(file.file_size());
    return bytes / (1 << 20);
}

std::string RawReply::Outcome() const {
    if (status == backend::kStatusOk) return "success";
    if (status == 0) return "no answer";
    return backend::ReadError({status, body}).name;
}

Line::Line(int port, const std::string& from, double patienceSeconds) : patience(patienceSeconds) {
    socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in source{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}};
    sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    inet_pton(AF_INET, from.c_str(), &source.sin_addr);
    const int yes = 1;
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    if (bind(socket, reinterpret_cast<sockaddr*>(&source), sizeof source) != 0 ||
        connect(socket, reinterpret_cast<sockaddr*>(&server), sizeof server) != 0)
        Close();
}

Line::~Line() { Close(); }

void Line::Close() {
    if (socket >= 0) close(std::exchange(socket, -1));
}

bool Line::Send(std::string_view bytes) {
    while (IsOpen() && !bytes.empty()) {
        const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) Close();
        if (sent > 0) bytes.remove_prefix(static_cast<size_t>(sent));
    }
    return IsOpen();
}

bool Line::Read(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    pollfd waiting{.fd = socket, .events = POLLIN, .revents = 0};
    if (!IsOpen() || left <= 0 || poll(&waiting, 1, static_cast<int>(left)) != 1) return false;
    char buffer[1 << 16];
    const ssize_t got = recv(socket, buffer, sizeof buffer, 0);
    if (got <= 0) {
        Close();
        return false;
    }
    pending.append(buffer, static_cast<size_t>(got));
    return true;
}

RawReply Line::Receive() {
    const auto deadline =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(patience));
    size_t headEnd;
    while ((headEnd = pending.find("\r\n\r\n")) == std::string::npos) {
        if (!Read(deadline)) return {};
    }
    const std::string head = ToLower(pending.substr(0, headEnd + 2));
    RawReply reply;
    size_t length = 0;
    if (const size_t field = head.find("\r\ncontent-length:"); field != std::string::npos)
        length = std::stoul(head.substr(field + 17));
    reply.closing = head.find("\r\nconnection: close\r\n") != std::string::npos;
    while (pending.size() < headEnd + 4 + length) {
        if (!Read(deadline)) return {};
    }
    reply.status = head.size() > 12 && head.starts_with("http/1.") ? std::atoi(head.c_str() + 9) : 0;
    reply.body = pending.substr(headEnd + 4, length);
    pending.erase(0, headEnd + 4 + length);
    return reply;
}

RawReply Line::Post(std::string_view path, std::string_view body, std::string_view ticket, std::string_view lines) {
    if (!Send(Head(path, body.size(), ticket, lines)) || !Send(body)) return {};
    return Receive();
}

KeptLine::KeptLine(int port, std::string from) : port(port), from(std::move(from)) {}

RawReply KeptLine::Post(std::string_view path, std::string_view body, std::string_view ticket, std::string_view lines) {
    if (!line || !line->IsOpen()) {
        line.emplace(port, from, kLoginPatience);
        // A server that turns connections away is not to be hammered with new ones.
        if (!line->IsOpen()) std::this_thread::sleep_for(50ms);
    }
    RawReply reply = line->Post(path, body, ticket, lines);
    if (reply.closing || reply.status == 0) line.reset();
    return reply;
}

void Send(Attack& attack, int senders, int count, const std::function<RawReply(KeptLine&, int sent)>& request) {
    Attack::Together(senders, [&](int sender) {
        KeptLine line(attack.Port(), StrangerAddress(sender));
        for (int sent = sender; sent < count && !attack.Over(); sent += senders)
            attack.answers.Add(request(line, sent).Outcome());
    });
}

std::string StrangerAddress(int stranger, int addresses) { return fmt::format("127.0.1.{}", 1 + stranger % addresses); }

void Tally::Add(const std::string& outcome) {
    const std::lock_guard lock(mutex);
    const auto known = std::ranges::find(counts, outcome, &std::pair<std::string, int>::first);
    if (known == counts.end()) {
        counts.emplace_back(outcome, 1);
    } else {
        ++known->second;
    }
}

std::string Tally::Text() const {
    const std::lock_guard lock(mutex);
    std::vector<std::string> parts;
    for (const auto& [outcome, count] : counts) parts.push_back(fmt::format("{} {}", outcome, count));
    return fmt::format("{}", fmt::join(parts, ", "));
}

void Attack::Together(int senders, const std::function<void(int sender)>& send) {
    std::vector<std::jthread> threads;
    for (int sender = 0; sender < senders; ++sender) threads.emplace_back(send, sender);
}

std::pair<std::string, std::string> Attack::NewGuest(const std::string& from, const std::string& device) const {
    const auto login = LoginOf(Ask(Port(), from, backend::LoginWithCustomIDRequest{device, true}));
    if (!login) throw std::runtime_error("A guest could not be made.");
    return {login->SessionTicket, login->PlayFabId};
}

std::vector<Flood> Floods() {
    constexpr double kSeconds = 12;
    const auto publicKeys = std::make_shared<PublicKeys>();
    const std::string emptyObjects = EmptyObjects(262'000);
    const auto sendEmptyObjects = [emptyObjects](Attack& attack) {
        // Each sender has a guest's ticket, made from its own address.
        std::vector<std::string> tickets;
        for (int sender = 0; sender < 8; ++sender)
            tickets.push_back(attack.NewGuest(StrangerAddress(sender), fmt::format("body {}", sender)).first);
        Send(attack, 128, 1000, [&](KeptLine& line, int sent) {
            return line.Post(backend::GetTimeRequest::kPath, emptyObjects, tickets[sent % 8]);
        });
    };
    return {
        {"header lines of 8 kB with no blank line", "head_lines", "", kSeconds, {}, SendEndlessHeads, {}},
        // Held past the time that a whole request is given.
        SlowConnections(128, 14),
        {"bodies of 262 kB of empty objects to GetTime with a guest's ticket",
         "empty_objects",
         "",
         kSeconds,
         {},
         sendEmptyObjects,
         {}},
        {"public keys of 250 kB, or as large as taken, read many times at once",
         "public_keys",
         "",
         kSeconds,
         [publicKeys](Attack& attack) { publicKeys->Prepare(attack); },
         [publicKeys](Attack& attack) { publicKeys->Read(attack); },
         {}},
        {"a chunked body over the limit with a second request at its end",
         "smuggled",
         "",
         kSeconds,
         {},
         Smuggle,
         LookForTheSmuggledAccount},
        {"failed logins behind a proxy, each naming 8 kB of junk as its client",
         "proxy_junk",
         "--client-address-header X-Forwarded-For",
         kSeconds,
         {},
         SendJunkAddresses,
         {}},
        {"new guest accounts that store all they may", "new_guests", "", kSeconds, {}, MakeGuests, {}},
        {"registrations", "registrations", "", kSeconds, {}, Registrations, {}},
        {"4,000 connections from 250 addresses, each holding a head of 15 kB",
         "full_heads",
         "",
         kSeconds,
         {},
         HoldFullHeads,
         {}},
    };
}

FloodFigures Measure(const std::string& serverProgram, const Flood& flood) {
    ServerProcess server(serverProgram, flood.serverOptions);
    Attack attack(server, 60);
    if (!LoginOf(Ask(server.Port(), "127.0.0.1", backend::LoginWithCustomIDRequest{kPlayerDevice, true})))
        throw std::runtime_error("The player's account could not be made.");
    if (flood.prepare) flood.prepare(attack);

    // From several connections at once, so that each of the server's threads has served some.
    Attack::Together(8, [&](int) {
        for (int login = 0; login < 40; ++login) LogInThePlayer(server.Port());
    });
    FloodFigures figures;
    std::vector<double> quiet;
    for (int login = 0; login < 21; ++login) quiet.push_back(LogInThePlayer(server.Port()).seconds);
    figures.quietLogin = Median(quiet);
    // Idle is what the server holds at rest, once it has had time to give back what the warming up freed.
    std::this_thread::sleep_for(1500ms);
    server.ForgetPeak();
    figures.idle = server.ResidentMegabytes();
    const double disk = server.DiskMegabytes();

    attack.Begin(flood.seconds);
    std::atomic<bool> flooding = true;
    std::vector<double> logins;
    std::jthread player([&] {
        while (flooding) {
            const PlayerLogin login = LogInThePlayer(server.Port());
            logins.push_back(login.seconds);
            figures.failedLogins += login.answered ? 0 : 1;
            figures.busyAnswers += login.busy;
            std::this_thread::sleep_for(200ms);
        }
    });
    std::jthread watch([&] {
        try {
            while (flooding && !attack.Over()) {
                if (server.ResidentMegabytes() > figures.idle + kCeilingMegabytes) {
                    figures.hitCeiling = true;
                    attack.Stop();
                }
                std::this_thread::sleep_for(20ms);
            }
        } catch (const std::runtime_error&) {
            // The server has gone: the flood ends, and the reading after it says why.
            attack.Stop();
        }
    });
    try {
        flood.send(attack);
    } catch (...) {
        flooding = false;
        throw;
    }
    flooding = false;
    player.join();
    watch.join();
    figures.peak = server.PeakMegabytes();
    if (flood.inspect) flood.inspect(attack);

    figures.settled = Settle(server, figures.settleSeconds);
    figures.diskGrowth = server.DiskMegabytes() - disk;
    figures.medianLogin = Median(logins);
    figures.slowestLogin = logins.empty() ? 0 : std::ranges::max(logins);
    figures.logins = static_cast<int>(logins.size());
    figures.ranUnsent = attack.ranUnsent;
    figures.answers = attack.answers.Text();
    return figures;
}

std::string FloodFigures::Text() const {
    return fmt::format(
        "{:.0f} MB idle, {:.0f} at the peak{}, {:.0f} settled after {:.1f} s; disk {:+.1f} MB; a login {:.0f} ms "
        "quiet, {:.0f} ms in the middle and {:.0f} ms at worst meanwhile, {} of {} not let in, {} told to retry\n"
        "  answers: {}",
        idle, peak, hitCeiling ? " (cut short)" : "", settled, settleSeconds, diskGrowth, 1000 * quietLogin,
        1000 * medianLogin, 1000 * slowestLogin, failedLogins, logins, busyAnswers, answers);
}

Flood SlowConnections(int connections, double seconds) {
    return {fmt::format("{} connections that send their heads a byte every 4 s", connections),
            "slow_heads",
            "",
            seconds,
            {},
            [connections](Attack& attack) { Trickle(attack, connections); },
            {}};
}

}  // namespace tarnwick::floods
