/*
 * Runs the built server as a child process and tests it from outside: saves outlast a SIGKILL,
 * operator commands on the same database take effect while it serves, and HTTP, TLS and proxy
 * headers are tried over real sockets. A test calls Start, which reads the child's process id and
 * address from its output, then talks to that address through clients or a raw socket. Stop or
 * TearDown ends the child, but the database stays in the test's temporary folder, so a second
 * Start goes on with the same data. One test uses the embedded backend instead and starts no
 * child.
 */
#include <fmt/core.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <regex>
#include <thread>

#include "backend/TitleData.h"
#include "base/Strings.h"
#include "server/EmbeddedBackend.h"
#include "server/ServiceFixture.h"
#include "server/ShellCommand.h"
#include "server/ShippedContent.h"

namespace tarnwick::server {
namespace {

const RegisterPlayFabUserRequest kAnn{"ann@example.org", "Ann", "Ann", "long secret"};

// The real tarnwick-server, as a process of its own.
class ServerProgram : public testing::Test {
protected:
    // Ends a child that the test left running, even a frozen one, since SIGKILL also works on a
    // stopped process. After a Stop in the test itself this does nothing.
    void TearDown() override { Stop(SIGKILL); }

    // The shell prints its own process id and then becomes the server by exec, so `process` is the
    // server itself and signals reach it directly. Port 0 lets the system choose a free port.
    // `options` goes into the shell command as it stands, so the caller quotes values that hold
    // spaces.
    void Start(const std::string& options = "") {
        output = popen(
            fmt::format("echo $$; exec '{}' serve --db '{}' --port 0 {}", SERVER_PROGRAM, database, options).c_str(),
            "r");
        char address[100];
        // Blocks until both the id and the address have been printed. The width of 99 leaves room
        // for the terminator in `address`.
        ASSERT_EQ(std::fscanf(output, "%d Listening on %99s", &process, address), 2);
        url = address;
    }

    // A stopped process keeps its sockets, so the system still takes connections for it and nobody
    // answers them. The wait returns once the child has really stopped; without it, a request sent
    // straight afterwards might still be served.
    void Freeze() {
        kill(process, SIGSTOP);
        waitpid(process, nullptr, WUNTRACED);
    }

    // Gives the wait status.
    int Stop(int signal) {
        if (!output) return -1;
        kill(process, signal);
        // pclose waits for the child, so nothing of it runs on after Stop. `output` is cleared
        // before that, which keeps a later Stop from closing it twice.
        return pclose(std::exchange(output, nullptr));
    }

    // Runs a second copy of the program on the server's database file, as an operator would. An
    // empty optional is how the tests see that a command failed.
    std::optional<std::string> Command(const std::string& name, const std::string& arguments) {
        const auto printed =
            RunShellCommand(fmt::format("'{}' {} --db '{}' {}", SERVER_PROGRAM, name, database, arguments), "");
        return printed ? std::optional<std::string>(Trim(*printed)) : std::nullopt;
    }

    std::unique_ptr<Transport> Connect() { return MakeHttpTransport(url, 60); }
    // The same number finds the same player again, even after a restart; `true` asks for the
    // account to be made if there is none.
    User Guest(int device) { return LogIn(Connect(), LoginWithCustomIDRequest{std::to_string(device), true}); }

    // Follows a recovery mail's link and submits its form, as a browser would.
    static void ChoosePassword(const std::string& mail, const std::string& password) {
        std::smatch link;
        // Group 1 is the scheme and host, group 2 the path with its query, and group 3 the token
        // alone. If the path is /reset?token=ab12, group 2 is all of that and group 3 is ab12.
        ASSERT_TRUE(std::regex_search(mail, link, std::regex(R"((http://[^/]+)(/\S+token=(\w+)))"))) << mail;
        httplib::Client browser(link[1]);
        EXPECT_THAT(browser.Get(link[2])->body, HasSubstr(link[3]));
        EXPECT_EQ(browser.Post(link[2], httplib::Params{{"token", link[3]}, {"password", password}})->status, 200);
    }

    TemporaryFolder folder;
    const std::string database = folder.Path() + "/game.db";
    // Set anew by each Start, as the port may differ from one to the next.
    std::string url;

private:
    // Null before Start and after Stop. Stop goes by this and not by `process`, which keeps its
    // old number after the child is gone.
    FILE* output = nullptr;
    pid_t process = 0;
};

// Players keep saving while the server is killed under them. A count goes up only after a reply of
// success, so the stored save must be the last one counted or the one after it, which may have
// been committed before its reply got out.
TEST_F(ServerProgram, HasEverySaveThatItAcknowledgedAfterBeingKilled) {
    constexpr int kPlayers = 4;
    // Save 27 is "27" followed by 20000 times 'b', as 27 % 26 is 1. Comparing the whole text would
    // show a save that is torn or mixed from two.
    const auto save = [](int count) {
        return std::to_string(count) + std::string(20000, static_cast<char>('a' + count % 26));
    };
    Start();
    // The counters and the flag are declared before the threads that refer to them, so they
    // outlive them: a jthread joins when it is destroyed.
    std::atomic<int> acknowledged[kPlayers];
    std::atomic<bool> failed = false;
    std::vector<std::jthread> players;
    for (int player = 0; player < kPlayers; ++player) {
        // The capture logs the player in here, on the main thread, and the new thread then owns
        // that user.
        players.emplace_back([&, user = Guest(player), &count = acknowledged[player]] {
            while (user.Try(UpdateUserDataRequest{{{kSaveDataKey, save(count + 1)}}}) == "success") ++count;
            // Each thread gets here in the end, once the kill breaks its loop. It counts as a
            // failure only if it happens before the kill.
            failed = true;
        });
    }
    // Waits until each player has 25 acknowledged saves. Looking at `failed` too keeps this from
    // spinning for ever when a save is refused.
    while (!failed && std::ranges::any_of(acknowledged, [](const auto& count) { return count < 25; }))
        std::this_thread::yield();
    EXPECT_FALSE(failed);
    Stop(SIGKILL);
    // Joins the threads, so that the counters stand still when they are read below. The kill has
    // to come first, because only a failed save ends their loops.
    players.clear();

    Start();
    for (int player = 0; player < kPlayers; ++player) {
        const std::string stored = Guest(player).Ask(GetUserDataRequest{}).Data[kSaveDataKey].Value;
        // With 30 saves acknowledged, number 30 or number 31 may be stored, but nothing older.
        EXPECT_TRUE(stored == save(acknowledged[player]) || stored == save(acknowledged[player] + 1))
            << stored.substr(0, 10);
    }
    // A wait status of 0 means that the server exited by itself with code 0 and was not ended by
    // the signal.
    EXPECT_EQ(Stop(SIGTERM), 0);
}

// The commands run in processes of their own, and their effects are looked for over a connection
// that was opened before them, so the server may not go on answering from what it read at its
// start.
TEST_F(ServerProgram, OperatorCommandsReachARunningServer) {
    Start();
    const User ann = Guest(1);
    ann.Ask(AddOrUpdateContactEmailRequest{"ann@example.org"});
    EXPECT_EQ(ann.Ask(GetTitleDataRequest{}).Data[kCloudVariablesKey], DefaultCloudVariables());
    WriteFileAtomically(folder.Path() + "/values", R"({"appVersion":2})");
    EXPECT_TRUE(Command("set-variables", folder.Path() + "/values"));
    EXPECT_EQ(ann.Ask(GetTitleDataRequest{}).Data[kCloudVariablesKey], R"({"appVersion":2})");

    EXPECT_FALSE(Command("post-news", "--title Gift --message Enjoy --attach 1=many"));
    const std::string newsId = Command("post-news", "--title Gift --message Enjoy --attach 1=50").value();
    EXPECT_THAT(Command("list-news", "").value(), testing::StartsWith(newsId));
    EXPECT_THAT(ann.Ask(GetTitleNewsRequest{}).News.at(0).Body, HasSubstr("[50]"));
    EXPECT_TRUE(Command("remove-news", newsId));
    // The item is already gone, and removing nothing counts as a failure.
    EXPECT_FALSE(Command("remove-news", newsId));

    EXPECT_THAT(Command("find-player", "ANN@example.org").value(), testing::StartsWith(ann.id));
    // The command prints the new balance, which may fall below zero.
    EXPECT_EQ(Command("grant", ann.id + " PT -5"), "-5");
    EXPECT_EQ(ann.Balance("PT"), -5);
    EXPECT_TRUE(Command("ban", ann.id));
    // The ticket was given out before the ban and must stop working all the same.
    EXPECT_EQ(ann.Try(GetUserDataRequest{}), "AccountBanned");
}

TEST_F(ServerProgram, UsesTheOperatorsSendmailAndVerifier) {
    const std::string mailbox = folder.Path() + "/mailbox";
    // `set -C` forbids `>` to overwrite a file, so the first mail creates the mailbox and a second
    // makes the command fail. `grep -x good` succeeds only if a whole line of its input is "good".
    Start(fmt::format("--sendmail 'set -C; cat > {}' --google-verifier 'grep -x good'", mailbox));
    const User ann = LogIn(Connect(), kAnn);
    // Pasted into the shell command, `; true` would turn the failure into a success, so this
    // checks that the code is handed over as plain input.
    EXPECT_EQ(ann.Try(LinkGoogleAccountRequest{"bad; true"}), "InvalidGoogleToken");
    EXPECT_EQ(ann.Try(LinkGoogleAccountRequest{"good"}), "success");

    ann.Ask(SendAccountRecoveryEmailRequest{kAnn.Email});
    // The space, the ampersand and the non-ASCII letter all need escaping in a form, so a mistake
    // in decoding them would show at the next login.
    ChoosePassword(ReadFile(mailbox).value(), "new & sëcret");
    EXPECT_EQ(ann.Try(LoginWithPlayFabRequest{"ann", "new & sëcret"}), "success");
    // The command will not overwrite the first mail.
    EXPECT_EQ(ann.Try(SendAccountRecoveryEmailRequest{kAnn.Email}), "InternalServerError");
}

TEST_F(ServerProgram, TheEmbeddedBackendServesItsOwnRecoveryForm) {
    EmbeddedBackend embedded(folder.Path() + "/data", {.passwordCost = PasswordCost::Cheapest()});
    const User ann = LogIn(embedded.Connect(), kAnn);
    ann.Ask(SendAccountRecoveryEmailRequest{kAnn.Email});
    // One mail has been sent, so the first entry that the iterator meets is that mail.
    ChoosePassword(ReadFile(std::filesystem::directory_iterator(folder.Path() + "/data/outbox")->path()).value(),
                   "new secret");
    EXPECT_EQ(ann.Try(LoginWithPlayFabRequest{"ann", "new secret"}), "success");
}

TEST_F(ServerProgram, HttpsNeedsACertificateThatIsTrustedAndForThatHost) {
    const auto [certificate, key] = MakeCertificate(folder.Path());
    Start(fmt::format("--cert {} --key {}", certificate, key));
    // Only the port is taken from `url`. The certificate is made out to localhost, and the last
    // check needs `url` to name the host differently.
    const std::string byName = "https://localhost" + url.substr(url.rfind(':'));
    const auto statusAt = [](const std::string& address) {
        return MakeHttpTransport(address)->Exchange({GetTimeRequest::kPath, "", "{}"}).status;
    };

    // Status 0 stands for no HTTP reply at all: nothing vouches for the self-signed certificate
    // yet.
    EXPECT_EQ(statusAt(byName), 0);
    // OpenSSL reads its trusted certificates from the file named here. `statusAt` makes a new
    // transport for each call, so the next one takes notice.
    setenv("SSL_CERT_FILE", certificate.c_str(), 1);
    // A 401 is a success for TLS: the request arrived and was refused only for want of a login.
    EXPECT_EQ(statusAt(byName), 401);
    EXPECT_EQ(statusAt(url), 0);
    // The environment belongs to the whole test process, so the tests that follow would otherwise
    // trust this certificate too.
    unsetenv("SSL_CERT_FILE");
}

TEST_F(ServerProgram, ACompressedOrMultipartBodyGetsNoWayRoundTheLimits) {
    Start();
    httplib::Client attacker(url);
    attacker.set_default_headers({{kTicketHeader, Guest(1).ticket}});
    EXPECT_EQ(attacker.Post(GetTimeRequest::kPath, httplib::MultipartFormDataItems{{"a", "b", "", ""}})->status, 400);
    EXPECT_EQ(attacker.Put(GetTimeRequest::kPath)->status, 404);
    // The server inflates nothing, so a compressed body is refused on its head.
    attacker.set_compress(true);
    // So many equal characters shrink to very little, and a limit on the sent length alone would
    // let them pass.
    EXPECT_EQ(attacker.Post(GetTimeRequest::kPath, std::string(800'000, ' '), "application/json")->status, 400);
    // A new login shows that the server still answers after all this.
    EXPECT_FALSE(Guest(2).id.empty());
}

// Every request comes from the proxy's address, so failed logins are counted against the last one that it names,
// whether it joins it to the client's line or adds a line of its own.
TEST_F(ServerProgram, BehindAProxyFailedLoginsCountAgainstTheAddressThatItNames) {
    Start("--client-address-header X-Forwarded-For");
    LogIn(Connect(), kAnn);
    httplib::Client proxy(url);
    const auto logIn = [&](const httplib::Headers& lines, const LoginWithPlayFabRequest& request) {
        const auto reply = proxy.Post(LoginWithPlayFabRequest::kPath, lines, ToJson(request), "application/json");
        return reply->status == kStatusOk ? "success" : ReadError({reply->status, reply->body}).name;
    };
    const auto forwarded = [](std::initializer_list<std::string> lines) {
        httplib::Headers headers;
        // Headers is a multimap that keeps equal names in the order they were added, so the last
        // line here is also the last one sent.
        for (const std::string& line : lines) headers.emplace("X-Forwarded-For", line);
        return headers;
    };
    // Each guess has its own name and its own first address, so only the last address is common to
    // all five. Guesses 1 and 3 put both addresses on one line, while 0, 2 and 4 use two lines.
    for (int guess = 0; guess < 5; ++guess) {
        const std::string client = fmt::format("10.0.0.{}", guess);
        const auto lines = guess % 2 ? forwarded({client + ", 203.0.113.9"}) : forwarded({client, "203.0.113.9"});
        EXPECT_EQ(logIn(lines, {fmt::format("nobody{}", guess), "a wrong guess"}), "AccountNotFound");
    }
    // The password is right, yet the login is held back because the last address has five
    // failures. With the two addresses swapped it goes through.
    EXPECT_EQ(logIn(forwarded({"203.0.113.10", "203.0.113.9"}), {"ann", "long secret"}), "TooManyAttempts");
    EXPECT_EQ(logIn(forwarded({"203.0.113.9", "203.0.113.10"}), {"ann", "long secret"}), "success");
    EXPECT_EQ(LogIn(Connect(), LoginWithPlayFabRequest{"ann", "long secret"}).id.empty(), false);
}

// Sends a request as it is written, and gives what came back before the server hung up, and how long that took.
std::pair<std::string, double> SendRaw(const std::string& url, const std::string& request) {
    const int port = std::stoi(url.substr(url.rfind(':') + 1));
    const int line = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(connect(line, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // Without this, a server that kept the connection open would hang the test. With it, recv
    // gives up after ten silent seconds.
    const timeval patience{.tv_sec = 10, .tv_usec = 0};
    setsockopt(line, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    const auto start = std::chrono::steady_clock::now();
    // MSG_NOSIGNAL makes writing to a closed connection an error; the SIGPIPE would otherwise end
    // the whole test program.
    send(line, request.data(), request.size(), MSG_NOSIGNAL);
    std::string reply;
    char buffer[4096];
    // Reads until the server closes the connection, so the time measured includes the hanging up
    // and not just the first bytes.
    for (ssize_t got; (got = recv(line, buffer, sizeof buffer, 0)) > 0;) reply.append(buffer, got);
    close(line);
    return {reply, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()};
}

// A request that cannot be served is told so by its head, at once and in the error record, and its body is not
// awaited.
TEST_F(ServerProgram, AMalformedOrUnwelcomeRequestIsAnsweredAtOnce) {
    Start();
    // Stops short of the blank line that ends a head, so that a case can add headers of its own.
    const std::string head = "POST /Client/GetUserData HTTP/1.1\r\nHost: tarnwick\r\n";
    // The large lengths announce bodies that are never sent, so a server that waited for one would
    // miss the half second below. 200000 bytes are not too many for GetUserData, which is refused
    // for its ticket, while 100000 are already too many for a login.
    const std::pair<std::string, const char*> cases[] = {
        {head + "\r\n", "InvalidParams"},
        {head + "Content-Length: -5\r\n\r\n", "InvalidParams"},
        {head + "Content-Length: 12abc\r\n\r\n", "InvalidParams"},
        {head + "Content-Length: 2\r\nContent-Length: 3\r\n\r\n{}", "InvalidParams"},
        {head + "Content-Length: 99999999999\r\n\r\n", "RequestTooLarge"},
        {head + "X-Long: " + std::string(17'000, 'x') + "\r\n\r\n", "RequestTooLarge"},
        {head + "Content-Length: 200000\r\n\r\n", "NotAuthenticated"},
        {head + "Content-Length: 200000\r\nX-Authorization: made up\r\n\r\n", "NotAuthenticated"},
        {"POST /Client/LoginWithPlayFab HTTP/1.1\r\nContent-Length: 100000\r\n\r\n", "RequestTooLarge"},
    };
    for (const auto& [request, error] : cases) {
        const auto [reply, seconds] = SendRaw(url, request);
        EXPECT_THAT(reply, HasSubstr(fmt::format("\"error\":\"{}\"", error))) << request.substr(0, 120);
        // The connection ends here, and the reply says so.
        EXPECT_THAT(reply, HasSubstr("\r\nConnection: close\r\n")) << request.substr(0, 120);
        EXPECT_LT(seconds, 0.5) << request.substr(0, 120);
    }
    // A save as large as a late player's, four times over, still goes in.
    const User ann = LogIn(Connect(), kAnn);
    EXPECT_EQ(ann.Try(UpdateUserDataRequest{{{kSaveDataKey, std::string(4 * 25'000, 'x')}}}), "success");
    // The text alone is 262144 characters, and the JSON around it makes the body longer still.
    EXPECT_EQ(ann.Try(UpdateUserDataRequest{{{kSaveDataKey, std::string(262'144, 'x')}}}), "RequestTooLarge");
}

TEST_F(ServerProgram, AServerThatHangsOrIsGoneIsUnavailable) {
    Start();
    // Has a client but no login, since only the transport's failure matters here. The short time
    // limit keeps the test quick.
    const User impatient{std::make_shared<Client>(MakeHttpTransport(url, 0.2))};
    Freeze();
    EXPECT_EQ(impatient.Try(GetTimeRequest{}), "ServiceUnavailable");
    // Now connecting itself fails, whereas the frozen server left the client waiting for a reply.
    // Callers get the same error for both.
    Stop(SIGKILL);
    EXPECT_EQ(impatient.Try(GetTimeRequest{}), "ServiceUnavailable");
    EXPECT_THROW(MakeHttpTransport("example.org:80"), std::invalid_argument);
}

}  // namespace
}  // namespace tarnwick::server
