#pragma once

#include <string>

namespace tarnwick::backend {

struct WireRequest {
    std::string path;
    // Empty before login.
    std::string ticket;
    std::string body;
};

struct WireReply {
    // An HTTP status, or 0 when no answer came.
    int status = 0;
    std::string body;
};

// The line to the backend. The client calls it from its own thread, one request at a time.
class Transport {
public:
    virtual ~Transport() = default;

    // Blocks until the answer is there or will not come.
    virtual WireReply Exchange(const WireRequest& request) = 0;

    // Makes an Exchange that another thread is blocked in give up.
    virtual void Interrupt() {}
};

}  // namespace tarnwick::backend
