#pragma once

#include <memory>
#include <string>

#include "backend/Transport.h"
#include "server/Operator.h"
#include "server/ServiceOptions.h"
#include "server/accounts/Throttle.h"

namespace tarnwick::server {

inline constexpr size_t kLargestRequest = 2 << 20;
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

    // The web pages behind a recovery mail's link.
    backend::WireReply ShowRecoveryForm(const std::string& token);
    backend::WireReply SubmitRecoveryForm(const std::string& token, const std::string& password);

    server::Operator Operator() { return {*db, options}; }

    // An in-process line to this service, which must outlive it.
    std::unique_ptr<backend::Transport> Connect();

private:
    ServiceOptions options;
    std::unique_ptr<Database> db;
    Throttles throttles = MakeThrottles();
};

}  // namespace tarnwick::server
