/*
 * Sends each request to the server as an HTTP POST over one connection that stays open between
 * calls. MakeHttpTransport splits the address into an origin for the client and a base path, which
 * ToPost puts before the request's own path. Exchange sends the post and gathers the reply piece
 * by piece. When the send fails, it gives a reply with status 0 instead of throwing.
 */
#include "backend/HttpTransport.h"

#include <httplib.h>

#include <chrono>
#include <csignal>
#include <regex>
#include <stdexcept>

#include "backend/Wire.h"

namespace tarnwick::backend {
namespace {

using Clock = std::chrono::steady_clock;

constexpr size_t kLargestReply = 64 << 20;
// Less than the server keeps an idle connection, so that no request goes into one that it is just closing.
constexpr std::chrono::milliseconds kLongestIdle{500};

class HttpTransport : public Transport {
public:
    HttpTransport(const std::string& origin, std::string basePath, double timeLimitSeconds)
        : client(origin),
          basePath(std::move(basePath)),
          timeLimit(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(timeLimitSeconds))) {
        client.enable_server_certificate_verification(true);
        client.set_keep_alive(true);
        client.set_tcp_nodelay(true);
        // With the default limit of 10 seconds, connecting may take 5 of them.
        client.set_connection_timeout(timeLimit / 2);
        client.set_read_timeout(timeLimit);
        client.set_write_timeout(timeLimit);
    }

    WireReply Exchange(const WireRequest& request) override {
        const auto start = Clock::now();
        if (start - lastUse > kLongestIdle) client.stop();

        std::string body;
        httplib::Request post = ToPost(request);
        post.content_receiver = [&](const char* data, size_t size, uint64_t, uint64_t) {
            body.append(data, size);
            // The read timeout starts afresh with each piece of data, so a reply that trickles in
            // is held to the whole limit here. Returning false makes the send fail, and what had
            // arrived is dropped.
            return body.size() <= kLargestReply && Clock::now() - start < timeLimit;
        };
        const httplib::Result result = client.send(post);
        lastUse = Clock::now();
        if (!result) return {};
        // An error status is an answer too: its body goes along, for ReadError to read.
        return {result->status, std::move(body)};
    }

    void Interrupt() override { client.stop(); }

private:
    httplib::Request ToPost(const WireRequest& request) const {
        httplib::Request post;
        post.method = "POST";
        post.path = basePath + request.path;
        post.body = request.body;
        post.set_header("Content-Type", "application/json");
        if (!request.ticket.empty()) post.set_header(kTicketHeader, request.ticket);
        return post;
    }

    httplib::Client client;
    std::string basePath;
    Clock::duration timeLimit;
    Clock::time_point lastUse;
};

}  // namespace

std::unique_ptr<Transport> MakeHttpTransport(const std::string& url, double timeLimitSeconds) {
    // An address that ends in "host:8080/game/" leaves "/game" in the second group. The last slash
    // falls outside both groups, so a request path that starts with a slash does not get two.
    static const std::regex kAddress(R"((https?://(?:[\w.-]+|\[[\d:]+\])(?::\d{1,5})?)((?:/[\w.~-]+)*)/?)");
    std::smatch parts;
    if (!std::regex_match(url, parts, kAddress)) {
        throw std::invalid_argument("The server's address must look like http://host:port or https://host: " + url);
    }
    // Writing to a connection that the server has dropped must fail the request, not end the game.
    std::signal(SIGPIPE, SIG_IGN);
    return std::make_unique<HttpTransport>(parts[1], parts[2], timeLimitSeconds);
}

}  // namespace tarnwick::backend
