#pragma once

#include <memory>
#include <optional>
#include <string>

#include "backend/Transport.h"
#include "server/Operator.h"
#include "server/ServiceOptions.h"
#include "server/accounts/Throttle.h"

namespace tarnwick::server {

// A late player's save is some 25 kB as the wire carries it, and one with all there is to have a few times that.
inline constexpr size_t kLargestRequest = 256 << 10;
// A login, a registration or a recovery mail, with room to spare.
inline constexpr size_t kLargestRequestWithoutTicket = 16 << 10;
inline constexpr const char* kRecoveryPath = "/recover";
// The client of an in-process line, which serves one device.
inline constexpr const char* kThisDevice = "this device";

// The whole backend over one database file, whether it runs inside the game or behind a port. Safe on any thread.
class Service {
public:
    // Creates the database if there is none. Throws std::runtime_error when it cannot be used.
    Service(const std::string& databasePath, ServiceOptions options);
    ~Service();

    // Never throws: whatever goes wrong is an error reply, and has changed nothing but the count of failed tries.
    // `client` is the address that the request came from.
    backend::WireReply Handle(const backend::WireRequest& request, const std::string& client = kThisDevice);

    // Looks at a request before its body has been read, and refuses it when it is to an unknown operation, lacks a
    // ticket that the operation needs, or has a body larger than the operation takes. Nothing when it may go on.
    std::optional<backend::WireReply> Screen(const std::string& path, const std::string& ticket, size_t bodySize);
    // That size: a full save record for an operation that needs a ticket, far less for one that a stranger may ask.
    static size_t LargestBody(const std::string& path);

    // The web pages behind a recovery mail's link.
    backend::WireReply ShowRecoveryForm(const std::string& token);
    backend::WireReply SubmitRecoveryForm(const std::string& token, const std::string& password);

    server::Operator Operator() { return {*db, options}; }

    // An in-process line to this service, which must outlive it.
    std::unique_ptr<backend::Transport> Connect();

private:
    ServiceOptions options;
    std::unique_ptr<Database> db;
    Throttles throttles = MakeThrottles(options);
};

}  // namespace tarnwick::server
