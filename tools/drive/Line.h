#pragma once

#include <functional>
#include <memory>
#include <mutex>

#include "backend/Accounts.h"
#include "backend/Transport.h"

namespace tarnwick {

// The simulated phone's network, which can be cut. It notes whose account is played over it.
class Line {
public:
    // Whether a request gets through.
    using Filter = std::function<bool(const backend::WireRequest&)>;

    // The result must go before this does.
    std::unique_ptr<backend::Transport> Carry(std::unique_ptr<backend::Transport> transport);
    // An empty filter passes everything.
    void SetFilter(Filter value);
    // The same for the way back: the backend serves the request, but its reply may be lost.
    void SetReplyFilter(Filter value);
    // Empty before the first.
    backend::LoginResult LastLogin() const;

private:
    class Carried;

    bool Passes(const Filter& gate, const backend::WireRequest& request) const;
    void NoteLogin(const backend::WireReply& reply);

    mutable std::mutex mutex;
    Filter filter;
    Filter replyFilter;
    backend::LoginResult lastLogin;
};

}  // namespace tarnwick
