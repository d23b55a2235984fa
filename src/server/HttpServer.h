#pragma once

#include <memory>
#include <string>

namespace tarnwick::server {

class Service;

struct ListenOptions {
    std::string host = "127.0.0.1";
    // 0 takes any free port.
    int port = 0;
    // PEM files. With them the server speaks HTTPS.
    std::string certificateFile;
    std::string keyFile;
    // How many requests are handled at once, each on a thread of its own, and at most how many threads wait on the
    // connections. 0 is one of each for every core.
    int threads = 0;
    // The header in which a reverse proxy in front names the client's address, such as "X-Forwarded-For". Without
    // one, failed logins are counted against the address that the request came from, which would be the proxy's.
    std::string clientAddressHeader;
    bool recoveryFormOnly = false;
};

// Puts a service behind a port for as long as this lives. Requests under way are finished before it goes.
class HttpServer {
public:
    // Throws std::runtime_error when it cannot listen.
    HttpServer(Service& service, const ListenOptions& options);
    ~HttpServer();

    // "http://127.0.0.1:8470"
    const std::string& Url() const { return url; }

private:
    struct Front;

    std::unique_ptr<Front> front;
    std::string url;
};

}  // namespace tarnwick::server
