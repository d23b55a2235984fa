#pragma once

#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace tarnwick::server {

class Service;

struct ListenOptions {
    std::string host = "127.0.0.1";
    // 0 takes any free port.
    int port = 0;
    // PEM files. With them the server speaks HTTPS.
    std::string certificateFile;
    std::string keyFile;
    // Each open connection takes a thread; further ones wait their turn.
    int threads = 128;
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
    void Bind(const ListenOptions& options);

    std::unique_ptr<httplib::Server> server;
    std::string url;
    std::thread listener;
};

}  // namespace tarnwick::server
