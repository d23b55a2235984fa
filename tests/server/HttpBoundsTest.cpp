#include <arpa/inet.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <future>
#include <thread>

#include "server/ServiceFixture.h"
#include "server/ShellCommand.h"

namespace tarnwick::server {
namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// The client's end of one connection, from a loopback address of the test's choosing.
class Line {
public:
    Line(int port, const char* from = "127.0.0.1") : socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in own{.sin_family = AF_INET};
        inet_pton(AF_INET, from, &own.sin_addr);
        sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        connected = bind(socket, reinterpret_cast<sockaddr*>(&own), sizeof own) == 0 &&
                    connect(socket, reinterpret_cast<sockaddr*>(&server), sizeof server) == 0;
        const timeval patience{.tv_sec = 5};
        setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    }
    Line(const Line&) = delete;
    ~Line() { close(socket); }

    // False once the server has hung up.
    bool Send(std::string_view bytes) {
        return connected &&
               send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }

    // Reads what comes until the server hangs up, or for at most `patience` seconds. True when it hung up.
    bool Read(double patience) {
        const auto end = Clock::now() + std::chrono::duration<double>(patience);
        while (connected && Clock::now() < end) {
            pollfd wait{.fd = socket, .events = POLLIN};
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
            if (poll(&wait, 1, std::max<int>(1, left)) <= 0) continue;
            char buffer[4096];
            const ssize_t got = recv(socket, buffer, sizeof buffer, 0);
            if (got <= 0) return true;
            reply.append(buffer, got);
        }
        return false;
    }

    // As a client does that has no more to say.
    void EndSending() { shutdown(socket, SHUT_WR); }

    int Socket() const { return socket; }

    // What the server has sent so far.
    std::string reply;

private:
    int socket;
    bool connected = false;
};

int CountOf(const std::string& text, std::string_view part) {
    int count = 0;
    for (size_t at = text.find(part); at != text.npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// "success", the error record's name, or what else came.
std::string Outcome(const std::string& reply) {
    if (reply.empty()) return "nothing";
    if (!reply.starts_with("HTTP/1.1 ")) return "not HTTP";
    const size_t name = reply.find("\"error\":\"");
    if (name == reply.npos) return reply.starts_with("HTTP/1.1 200 ") ? "success" : reply.substr(0, 12);
    return reply.substr(name + 9, reply.find('"', name + 9) - name - 9);
}

std::string Post(const std::string& path, const std::string& body, const std::string& headers = "") {
    return fmt::format("POST {} HTTP/1.1\r\nHost: tarnwick\r\n{}Content-Length: {}\r\n\r\n{}", path, headers,
                       body.size(), body);
}

// The body sent in chunks of at most 4 KiB, or as one chunk of a size that it does not have.
std::string Chunked(const std::string& path, const std::string& body, const std::string& headers = "") {
    std::string request =
        fmt::format("POST {} HTTP/1.1\r\nHost: tarnwick\r\n{}Transfer-Encoding: chunked\r\n\r\n", path, headers);
    for (size_t at = 0; at < body.size(); at += 4096) {
        const std::string_view chunk = std::string_view(body).substr(at, 4096);
        request += fmt::format("{:x}\r\n{}\r\n", chunk.size(), chunk);
    }
    return request + "0\r\n\r\n";
}

std::string Guest(const std::string& device) { return ToJson(LoginWithCustomIDRequest{device, true}); }

// A save whose body, as the wire carries it, is `size` bytes long.
// Split between the save and its backup, as the game writes them, since a single key holds less than a body may carry.
std::string SaveOfSize(size_t size) {
    const std::string empty = ToJson(UpdateUserDataRequest{{{kSaveDataKey, ""}, {kBackupKey, ""}}});
    const size_t data = size - empty.size();
    return ToJson(UpdateUserDataRequest{
        {{kSaveDataKey, std::string(data / 2, 'x')}, {kBackupKey, std::string(data - data / 2, 'x')}}});
}

// The real HTTP side of a service, in this process, so that the service can be held up at will.
class HttpBounds : public testing::Test {
protected:
    void Serve(ListenOptions options = {}) {
        http.emplace(service, options);
        port = std::stoi(http->Url().substr(http->Url().rfind(':') + 1));
    }

    std::string Url() const { return http->Url(); }

    // Sends the bytes on a connection of their own, and gives what came back until the server hung up.
    std::string Exchange(const std::string& request, bool* hungUp = nullptr) {
        Line line(port);
        line.Send(request);
        const bool closed = line.Read(5);
        if (hungUp) *hungUp = closed;
        return line.reply;
    }

    std::string Ticket() { return LogIn(MakeHttpTransport(Url()), LoginWithCustomIDRequest{"bounds", true}).ticket; }

    ServiceOptions Options() {
        return {.passwordCost = PasswordCost::Cheapest(), .verifyGoogle = [this](const std::string&) {
                    ++googleChecks;
                    held.wait();
                    return std::optional<std::string>();
                }};
    }

    TemporaryFolder folder;
    // Holds every Google login until it is set.
    std::promise<void> release;
    std::shared_future<void> held = release.get_future().share();
    std::atomic<int> googleChecks = 0;
    Service service{folder.Path() + "/game.db", Options()};
    std::optional<HttpServer> http;
    int port = 0;
};

TEST_F(HttpBounds, AHeadPastSixteenKibIsRefusedAtOnceAndHungUp) {
    Serve();
    const auto headOf = [](size_t size) {
        const std::string body = Guest("head");
        std::string request = Post(LoginWithCustomIDRequest::kPath, body);
        const std::string filler = "X-Filler: " + std::string(990, 'f') + "\r\n";
        std::string lines;
        while (request.size() - body.size() + lines.size() + filler.size() <= size) lines += filler;
        lines += "X-Last: " + std::string(size - (request.size() - body.size() + lines.size()) - 10, 'l') + "\r\n";
        request.insert(request.find("Content-Length"), lines);
        EXPECT_EQ(request.size() - body.size(), size);
        return request;
    };
    const std::string within = Exchange(headOf(16'000));
    EXPECT_EQ(Outcome(within), "success");
    EXPECT_THAT(within, Not(HasSubstr("Connection: close")));
    bool hungUp = false;
    const std::string past = Exchange(headOf(17'000), &hungUp);
    EXPECT_EQ(Outcome(past), "RequestTooLarge");
    EXPECT_THAT(past, HasSubstr("\r\nConnection: close\r\n"));
    EXPECT_TRUE(hungUp);

    // Header lines without end: the server hangs up long before they are all sent.
    Line endless(port);
    endless.Send("POST /Client/LoginWithCustomID HTTP/1.1\r\n");
    const std::string line = "X-Filler: " + std::string(8000, 'f') + "\r\n";
    size_t sent = 0;
    while (sent < (64 << 20) && endless.Send(line)) sent += line.size();
    EXPECT_LT(sent, 64 << 20) << "the server read a head of 64 MiB";
}

TEST_F(HttpBounds, ABodyPastItsLimitIsRefusedAndHungUpWhetherItHasALengthOrComesInChunks) {
    Serve();
    const std::string ticket = fmt::format("X-Authorization: {}\r\n", Ticket());
    const std::string login = LoginWithCustomIDRequest::kPath;
    const std::string save = UpdateUserDataRequest::kPath;
    const auto padded = [](std::string body, size_t size) { return body.append(size - body.size(), ' '); };
    struct Case {
        const char* what;
        std::string request;
        std::string outcome;
    };
    const Case cases[] = {
        {"a login of 16 KiB", Post(login, padded(Guest("a"), 16'384)), "success"},
        {"a login of 16 KiB and a byte", Post(login, padded(Guest("b"), 16'385)), "RequestTooLarge"},
        {"a chunked login of 16 KiB", Chunked(login, padded(Guest("c"), 16'384)), "success"},
        {"a chunked login of 17,000 bytes", Chunked(login, padded(Guest("d"), 17'000)), "RequestTooLarge"},
        {"a save of 256 KiB", Post(save, SaveOfSize(262'144), ticket), "success"},
        {"a save of 256 KiB and a byte", Post(save, SaveOfSize(262'145), ticket), "RequestTooLarge"},
        {"a chunked save of 256 KiB", Chunked(save, SaveOfSize(262'144), ticket), "success"},
        {"a chunked save of 270,000 bytes", Chunked(save, SaveOfSize(270'000), ticket), "RequestTooLarge"},
        {"a chunked login sent through gzip", Chunked(login, Guest("f"), "Transfer-Encoding: gzip\r\n"),
         "InvalidParams"},
        {"a chunked login sent through gzip on one line",
         Chunked(login, Guest("g")).replace(Chunked(login, Guest("g")).find("chunked"), 0, "gzip, "), "InvalidParams"},
        {"a login of a length sent through gzip", Post(login, Guest("h"), "Transfer-Encoding: gzip\r\n"),
         "InvalidParams"},
        {"a chunk whose size is not in hexadecimal",
         Chunked(save, "", ticket).replace(Chunked(save, "", ticket).rfind("0\r\n"), 1, "zz\r\n{}\r\n0"),
         "InvalidParams"},
    };
    for (const Case& each : cases) {
        bool hungUp = false;
        const std::string reply = Exchange(each.request, &hungUp);
        EXPECT_EQ(Outcome(reply), each.outcome) << each.what;
        EXPECT_EQ(CountOf(reply, "HTTP/1.1 "), 1) << each.what;
        // What is left of a refused body must never be read as a request.
        if (each.outcome != "success") {
            EXPECT_THAT(reply, HasSubstr("\r\nConnection: close\r\n")) << each.what;
            EXPECT_TRUE(hungUp) << each.what;
        }
    }

    // A body that its client cuts short is answered too.
    Line cut(port);
    const std::string whole = Post(login, Guest("e"));
    cut.Send(whole.substr(0, whole.size() - 5));
    cut.EndSending();
    EXPECT_TRUE(cut.Read(5));
    EXPECT_EQ(Outcome(cut.reply), "InvalidParams");
}

// Behind a proxy that shares its connections to the server among its clients, what follows a refused body would be
// taken for another client's request, and its reply sent to this one.
TEST_F(HttpBounds, ARequestHiddenAtTheEndOfARefusedBodyIsNeverRun) {
    Serve();
    const std::string hidden = Post(LoginWithCustomIDRequest::kPath, Guest("smuggled"));
    const std::string request =
        Chunked(UpdateUserDataRequest::kPath, SaveOfSize(300'000), fmt::format("X-Authorization: {}\r\n", Ticket()));
    bool hungUp = false;
    const std::string reply = Exchange(request.substr(0, request.size() - 5) + "\r\n" + hidden, &hungUp);
    EXPECT_EQ(Outcome(reply), "RequestTooLarge");
    EXPECT_EQ(CountOf(reply, "HTTP/1.1 "), 1) << reply;
    EXPECT_THAT(reply, Not(HasSubstr("SessionTicket")));
    EXPECT_TRUE(hungUp);
    const User stranger{std::make_shared<Client>(MakeHttpTransport(Url()))};
    EXPECT_EQ(stranger.Try(LoginWithCustomIDRequest{"smuggled", false}), "AccountNotFound");
}

// A client that sends a byte at a time, and how long it was kept.
struct Dribble {
    std::string reply;
    double seconds = 0;
    bool hungUp = false;
};

// Sends `prefix` at once, then `dribbled` a byte at a time, `pause` seconds apart, for at most `patience` seconds, and
// reads what comes.
Dribble DribbleOn(int port, const std::string& prefix, const std::string& dribbled, double pause, double patience) {
    Line line(port);
    const auto start = Clock::now();
    line.Send(prefix);
    Dribble result;
    for (size_t at = 0; !result.hungUp && SecondsSince(start) < patience; ++at) {
        if (at < dribbled.size()) line.Send(dribbled.substr(at, 1));
        result.hungUp = line.Read(pause);
    }
    result.seconds = SecondsSince(start);
    result.reply = line.reply;
    return result;
}

TEST_F(HttpBounds, ARequestMustComeWholeWithinTenSecondsOfItsFirstByte) {
    Serve();
    const std::string login = Post(LoginWithCustomIDRequest::kPath, Guest("slow"));
    const std::string endlessHead = "POST /Client/LoginWithCustomID HTTP/1.1\r\nX-Filler: " + std::string(1000, 'f');
    const std::string longBody = "POST /Client/LoginWithCustomID HTTP/1.1\r\nContent-Length: 10000\r\n\r\n";
    const auto dribble = [&](const std::string& prefix, const std::string& dribbled, double pause) {
        return std::async(std::launch::async, [=, this] { return DribbleOn(port, prefix, dribbled, pause, 20); });
    };
    auto slowHead = dribble("", endlessHead, 0.2);
    auto slowBody = dribble(longBody, std::string(10000, ' '), 0.2);
    // A whole request that takes some five seconds to arrive.
    auto slowButWhole = dribble("", login, 5.0 / login.size());
    auto silent = dribble("", "", 0.1);

    for (auto* dropped : {&slowHead, &slowBody}) {
        const Dribble got = dropped->get();
        EXPECT_TRUE(got.hungUp);
        EXPECT_EQ(got.reply, "");
        EXPECT_GT(got.seconds, 9.5);
        EXPECT_LT(got.seconds, 15);
    }
    const Dribble whole = slowButWhole.get();
    EXPECT_EQ(Outcome(whole.reply), "success") << whole.seconds;
    const Dribble idle = silent.get();
    EXPECT_TRUE(idle.hungUp);
    EXPECT_LT(idle.seconds, 3) << "an idle connection is let go after a second";
}

// Connections that each hold a request open, halfway through its head, from the given loopback address.
// Opens `count` connections from that address, each sending the start of a request and no more.
std::vector<std::unique_ptr<Line>> Hold(int port, const std::string& from, int count,
                                        std::string_view start = "POST /Client/GetTime HTTP/1.1\r\n") {
    std::vector<std::unique_ptr<Line>> lines;
    for (int line = 0; line < count; ++line) {
        lines.push_back(std::make_unique<Line>(port, from.c_str()));
        EXPECT_TRUE(lines.back()->Send(start));
    }
    return lines;
}

// Gives the outcome of a whole request from that address, or "nothing" when the connection was closed unanswered.
std::string Knock(int port, const char* from) {
    Line line(port, from);
    line.Send(Post(GetTimeRequest::kPath, "{}"));
    const auto start = Clock::now();
    line.Read(3);
    return SecondsSince(start) < 1 ? Outcome(line.reply) : "kept waiting";
}

TEST_F(HttpBounds, SavesWhoseBodiesNeverComeLeaveRoomForALogin) {
    Serve();
    const std::string ticket = Ticket();
    const auto open = [&](const char* from) {
        auto line = std::make_unique<Line>(port, from);
        line->Send(
            fmt::format("POST {} HTTP/1.1\r\nHost: tarnwick\r\nX-Authorization: {}\r\nContent-Length: 262144"
                        "\r\n\r\n{{",
                        UpdateUserDataRequest::kPath, ticket));
        return line;
    };
    // Two addresses' worth of the largest saves, whose heads come and whose bodies never do, would hold all the room
    // that bodies have: 128 of 256 KiB are 32 MiB.
    std::vector<std::unique_ptr<Line>> held;
    for (const char* from : {"127.0.1.1", "127.0.1.2"}) {
        for (int line = 0; line < 64; ++line) held.push_back(open(from));
    }
    // Once every head has been read, the next save is told that the server is busy.
    std::string probe;
    for (const auto start = Clock::now(); probe != "ServiceUnavailable" && SecondsSince(start) < 5;) {
        auto line = open("127.0.1.3");
        line->Read(0.5);
        probe = Outcome(line->reply);
    }
    EXPECT_EQ(probe, "ServiceUnavailable");
    // Nor can logins whose bodies never come, from as many addresses as it takes to fill what is left of 32 MiB: the
    // room of logins holds one of the largest on every connection.
    for (int address = 1; address <= 8; ++address) {
        for (auto& line : Hold(port, fmt::format("127.0.2.{}", address), 64,
                               fmt::format("POST {} HTTP/1.1\r\nHost: tarnwick\r\nContent-Length: 16384\r\n\r\n{{",
                                           LoginWithCustomIDRequest::kPath))) {
            held.push_back(std::move(line));
        }
    }
    for (auto& line : held) line->Read(0.001);
    EXPECT_EQ(Outcome(Exchange(Post(LoginWithCustomIDRequest::kPath, Guest("a player"), "Connection: close\r\n"))),
              "success");
}

// A body that trickles in holds its connection as a head that never ends would, so it makes room for a newcomer too.
TEST_F(HttpBounds, ConnectionsWhoseBodiesNeverEndMakeRoomForANewcomer) {
    if (const size_t files = OpenAsManyFilesAsAllowed(); files < 4500) {
        GTEST_SKIP() << "this process may open only " << files << " files";
    }
    Serve();
    const std::string start = Post(LoginWithCustomIDRequest::kPath, std::string(100, ' ')).substr(0, 80);
    ASSERT_THAT(start, HasSubstr("\r\n\r\n")) << "the head must be whole, and only the body cut short";
    std::vector<std::unique_ptr<Line>> all;
    for (int address = 1; address <= 32; ++address) {
        for (auto& line : Hold(port, fmt::format("127.0.9.{}", address), 64, start)) all.push_back(std::move(line));
    }
    // The server has read every head before it is full.
    for (auto& line : all) line->Read(0.001);
    EXPECT_EQ(Knock(port, "127.0.10.1"), "NotAuthenticated");
    EXPECT_TRUE(all.front()->Read(1)) << "the longest waiting connection was kept";
}

TEST_F(HttpBounds, ConnectionsAreCappedForEachAddressAndInAll) {
    // The process needs a file for either end of each connection.
    if (const size_t files = OpenAsManyFilesAsAllowed(); files < 4500) {
        GTEST_SKIP() << "this process may open only " << files << " files";
    }
    Serve();

    auto fromOne = Hold(port, "127.0.1.1", 64);
    EXPECT_EQ(Knock(port, "127.0.1.1"), "nothing");
    EXPECT_EQ(Knock(port, "127.0.1.2"), "NotAuthenticated");
    fromOne.pop_back();
    // The server sees the connection go a moment later.
    std::string outcome;
    for (const auto start = Clock::now(); outcome != "NotAuthenticated" && SecondsSince(start) < 2;) {
        outcome = Knock(port, "127.0.1.1");
    }
    EXPECT_EQ(outcome, "NotAuthenticated");
    fromOne.clear();

    // With every connection taken by heads that never end, a newcomer is let in and the one that has waited longest
    // for its head is closed, so that the count stays where it was.
    std::vector<std::unique_ptr<Line>> all;
    for (int address = 1; address <= 32; ++address) {
        for (auto& line : Hold(port, fmt::format("127.0.2.{}", address), 64)) all.push_back(std::move(line));
    }
    EXPECT_EQ(Knock(port, "127.0.3.1"), "NotAuthenticated");
    EXPECT_TRUE(all.front()->Read(1)) << "the longest waiting connection was kept";
    EXPECT_FALSE(all.back()->Read(0.1)) << "the newest was closed in its place";
    int closed = 0;
    for (auto& line : all) closed += line->Read(0.001);
    EXPECT_EQ(closed, 1) << "only one connection made room for the newcomer";
}

// Each body being read is kept whole until it is handled, so the server reads only so many at once.
// Saves need a ticket, so they have 24 MiB of the 32 that bodies may hold: 96 of the largest.
TEST_F(HttpBounds, TwentyFourMibOfSavesAreReadAtOnceAndTheNextIsToldThatTheServerIsBusy) {
    Serve();
    const std::string ticket = fmt::format("X-Authorization: {}\r\n", Ticket());
    const std::string head =
        fmt::format("POST {} HTTP/1.1\r\n{}Content-Length: 262144\r\n\r\n", UpdateUserDataRequest::kPath, ticket);
    std::vector<std::unique_ptr<Line>> halfway;
    for (int line = 0; line < 97; ++line) {
        halfway.push_back(std::make_unique<Line>(port, fmt::format("127.0.8.{}", line / 32 + 1).c_str()));
        halfway.back()->Send(head);
    }
    // The refusal may take a while on a busy machine; the bodies that were let in are never answered meanwhile.
    const auto busyLines = [&] {
        return std::ranges::count_if(halfway, [](auto& line) { return Outcome(line->reply) == "ServiceUnavailable"; });
    };
    for (const auto start = Clock::now(); busyLines() == 0 && SecondsSince(start) < 5;) {
        for (auto& line : halfway) line->Read(0.001);
    }
    for (auto& line : halfway) line->Read(0.01);
    EXPECT_EQ(busyLines(), 1);
    Line* waiting = nullptr;
    for (auto& line : halfway) {
        if (line->reply.empty()) waiting = line.get();
    }
    // A body that has come gives its room back.
    ASSERT_TRUE(waiting);
    waiting->Send(SaveOfSize(262'144));
    waiting->Read(0.5);
    EXPECT_EQ(Outcome(waiting->reply), "success");
    EXPECT_EQ(Outcome(Exchange(Post(UpdateUserDataRequest::kPath, SaveOfSize(262'144), ticket))), "success");
}

// Google logins wait for the test here, as a password's hash would keep a core busy.
TEST_F(HttpBounds, PastTheWorkersAndTheirQueueARequestIsToldAtOnceThatTheServerIsBusy) {
    Serve({.threads = 2});
    const std::string google = Post(LoginWithGoogleAccountRequest::kPath, ToJson(LoginWithGoogleAccountRequest{"x"}));
    std::vector<std::unique_ptr<Line>> lines;
    for (int line = 0; line < 30; ++line) {
        lines.push_back(std::make_unique<Line>(port));
        lines.back()->Send(google);
    }
    // Two at work and eight waiting for each of them; the rest are answered at once.
    int busy = 0;
    const auto start = Clock::now();
    for (auto& line : lines) {
        line->Read(0.05);
        if (!line->reply.empty()) {
            EXPECT_EQ(Outcome(line->reply), "ServiceUnavailable");
            EXPECT_THAT(line->reply, HasSubstr("\"errorCode\":1123"));
            ++busy;
        }
    }
    EXPECT_LT(SecondsSince(start), 3);
    EXPECT_EQ(busy, 12);
    EXPECT_EQ(googleChecks, 2);

    // Those that waited lose nothing.
    release.set_value();
    int answered = 0;
    for (auto& line : lines) {
        if (!line->reply.empty()) continue;
        line->Read(5);
        EXPECT_EQ(Outcome(line->reply), "InvalidGoogleToken");
        ++answered;
    }
    EXPECT_EQ(answered, 18);
    EXPECT_EQ(googleChecks, 18);
}

TEST_F(HttpBounds, BehindAProxyOnlyAnAddressIsTakenForTheClients) {
    Serve({.clientAddressHeader = "X-Forwarded-For"});
    const std::string guess = ToJson(LoginWithPlayFabRequest{"nobody", "a wrong guess"});
    const std::pair<std::string, const char*> cases[] = {
        {"203.0.113.9", "AccountNotFound"}, {"10.0.0.1, 203.0.113.9", "AccountNotFound"},
        {"2001:db8::7", "AccountNotFound"}, {"::ffff:203.0.113.9", "AccountNotFound"},
        {"junk", "InvalidParams"},          {"203.0.113.9, " + std::string(8000, 'j'), "InvalidParams"},
        {"203.0.113", "InvalidParams"},     {"203.0.113.9:8080", "InvalidParams"},
        {"[2001:db8::7]", "InvalidParams"}, {"fe80::1%eth0", "InvalidParams"},
        {"203.0.113.9,", "InvalidParams"},  {"", "InvalidParams"},
    };
    for (const auto& [header, outcome] : cases) {
        const std::string request = Post(LoginWithPlayFabRequest::kPath, guess,
                                         fmt::format("Connection: close\r\nX-Forwarded-For: {}\r\n", header));
        EXPECT_EQ(Outcome(Exchange(request)), outcome) << header.substr(0, 40);
    }
}

TEST_F(HttpBounds, BehindAProxyAWholeIpv6NetworkOfOneHomeCountsAsOneAddress) {
    Serve({.clientAddressHeader = "X-Forwarded-For"});
    const auto guestFrom = [this](const std::string& address, const std::string& device) {
        return Outcome(Exchange(Post(LoginWithCustomIDRequest::kPath, Guest(device),
                                     fmt::format("Connection: close\r\nX-Forwarded-For: {}\r\n", address))));
    };
    // A stranger who takes a fresh address of the home's /64 for every account is held back all the same.
    const int allowed = ServiceOptions().newAccountsPerAddress;
    for (int made = 0; made < allowed; ++made) {
        EXPECT_EQ(guestFrom(fmt::format("2001:db8:0:7::{:x}", made + 1), fmt::format("v6 {}", made)), "success");
    }
    EXPECT_EQ(guestFrom("2001:db8:0:7:ffff:1:2:3", "v6 past"), "TooManyAttempts");
    EXPECT_EQ(guestFrom("2001:db8::7:0:0:0:99", "v6 spelled apart"), "TooManyAttempts");
    // A neighbour on another network, and a device that has its account already, are let in.
    EXPECT_EQ(guestFrom("2001:db8:0:8::1", "v6 neighbour"), "success");
    EXPECT_EQ(guestFrom("2001:db8:0:7::abc", "v6 0"), "success");
}

// One connection over TLS, without a look at the server's certificate.
class SecureLine {
public:
    SecureLine(SSL_CTX* context, int port, const char* from) : line(port, from), ssl(SSL_new(context)) {
        SSL_set_fd(ssl, line.Socket());
        connected = SSL_connect(ssl) == 1;
    }
    SecureLine(const SecureLine&) = delete;
    ~SecureLine() { SSL_free(ssl); }

    bool Send(std::string_view bytes) {
        return connected && SSL_write(ssl, bytes.data(), static_cast<int>(bytes.size())) == int(bytes.size());
    }

    // What comes until the server ends the connection, or has sent nothing for five seconds.
    std::string Read() {
        std::string reply;
        char buffer[4096];
        for (int got; connected && (got = SSL_read(ssl, buffer, sizeof buffer)) > 0;) reply.append(buffer, got);
        return reply;
    }

    bool connected = false;

private:
    Line line;
    SSL* ssl;
};

TEST_F(HttpBounds, OverTlsTheBoundsHoldWithFewerConnections) {
    const auto [certificate, key] = MakeCertificate(folder.Path());
    Serve({.certificateFile = certificate, .keyFile = key});
    // The library writes to a connection that the server may have ended.
    std::signal(SIGPIPE, SIG_IGN);
    const std::unique_ptr<SSL_CTX, void (*)(SSL_CTX*)> context(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);

    SecureLine guest(context.get(), port, "127.0.0.1");
    guest.Send(Post(LoginWithCustomIDRequest::kPath, Guest("secure"), "Connection: close\r\n"));
    const std::string login = guest.Read();
    ASSERT_EQ(Outcome(login), "success");
    const size_t ticket = login.find("\"SessionTicket\":\"") + 17;

    SecureLine refused(context.get(), port, "127.0.0.1");
    refused.Send(Chunked(UpdateUserDataRequest::kPath, SaveOfSize(300'000),
                         "X-Authorization: " + login.substr(ticket, login.find('"', ticket) - ticket) + "\r\n"));
    const std::string reply = refused.Read();
    EXPECT_EQ(Outcome(reply), "RequestTooLarge");
    EXPECT_EQ(CountOf(reply, "HTTP/1.1 "), 1);
    EXPECT_THAT(reply, HasSubstr("\r\nConnection: close\r\n"));

    // A connection over TLS holds buffers of its own, so there are fewer of them.
    std::vector<std::unique_ptr<SecureLine>> held;
    for (int line = 0; line < 768; ++line) {
        held.push_back(
            std::make_unique<SecureLine>(context.get(), port, fmt::format("127.0.5.{}", line / 64 + 1).c_str()));
        EXPECT_TRUE(held.back()->Send("POST /Client/GetTime HTTP/1.1\r\n")) << line;
    }
    // Past them a newcomer takes the place of the one that has waited longest for its head.
    SecureLine newcomer(context.get(), port, "127.0.6.1");
    ASSERT_TRUE(newcomer.connected);
    newcomer.Send(Post(GetTimeRequest::kPath, "{}", "Connection: close\r\n"));
    EXPECT_EQ(Outcome(newcomer.Read()), "NotAuthenticated");
    const auto start = Clock::now();
    held.front()->Read();
    EXPECT_LT(SecondsSince(start), 5) << "the longest waiting connection was kept until its deadline";
}

}  // namespace
}  // namespace tarnwick::server
