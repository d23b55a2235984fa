/*
 * Wraps a backend transport so that requests and replies can be dropped on demand. Carried asks
 * the line's filters before and after the exchange, and reports logins to the line. One mutex
 * guards both filters and the last login, so they can be set or read while another thread
 * exchanges.
 */
#include "drive/Line.h"

#include "base/Json.h"

namespace tarnwick {

class Line::Carried : public backend::Transport {
public:
    Carried(Line& line, std::unique_ptr<backend::Transport> transport) : line(line), transport(std::move(transport)) {}

    backend::WireReply Exchange(const backend::WireRequest& request) override {
        if (!line.Passes(line.filter, request)) return {};
        backend::WireReply reply = transport->Exchange(request);
        // The backend has served the request by now. A lost reply leaves its login unnoted too, as
        // the phone did not learn of it.
        if (!line.Passes(line.replyFilter, request)) return {};
        if (request.path.starts_with("/Client/LoginWith")) line.NoteLogin(reply);
        return reply;
    }

    void Interrupt() override { transport->Interrupt(); }

private:
    Line& line;
    const std::unique_ptr<backend::Transport> transport;
};

std::unique_ptr<backend::Transport> Line::Carry(std::unique_ptr<backend::Transport> transport) {
    return std::make_unique<Carried>(*this, std::move(transport));
}

void Line::SetFilter(Filter value) {
    const std::lock_guard lock(mutex);
    filter = std::move(value);
}

void Line::SetReplyFilter(Filter value) {
    const std::lock_guard lock(mutex);
    replyFilter = std::move(value);
}

backend::LoginResult Line::LastLogin() const {
    const std::lock_guard lock(mutex);
    return lastLogin;
}

bool Line::Passes(const Filter& gate, const backend::WireRequest& request) const {
    // The filter runs under the mutex, which is not recursive, so a filter must not call back into
    // its line.
    const std::lock_guard lock(mutex);
    return !gate || gate(request);
}

void Line::NoteLogin(const backend::WireReply& reply) {
    const auto envelope = TryFromJson<backend::SuccessEnvelope<backend::LoginResult>>(reply.body);
    const std::lock_guard lock(mutex);
    // A failed login keeps the last one that succeeded.
    if (envelope && envelope->data) lastLogin = *envelope->data;
}

}  // namespace tarnwick
