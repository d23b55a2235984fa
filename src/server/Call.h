#pragma once

#include <cstdint>
#include <string>

#include "server/Refusal.h"
#include "server/ServiceOptions.h"
#include "server/accounts/Throttle.h"
#include "server/store/Database.h"

namespace tarnwick::server {

// The service is written in the wire's records throughout.
using namespace backend;

struct Account {
    int64_t number = 0;
    std::string masterId;
    std::string titleId;
    std::string displayName;
};

// A logged-in player's request, served inside one transaction.
struct Call {
    Database& db;
    const ServiceOptions& options;
    DateTime now;
    Account caller;
};

// A request with slow work to do, such as checking a password. It keeps that work out of its transaction, so that
// nobody else waits for it, and looks at the ticket itself if it needs one.
struct Visit {
    Database& db;
    const ServiceOptions& options;
    DateTime now;
    std::string ticket;
    // The address that the request came from.
    std::string client;
    Throttles& throttles;
};

}  // namespace tarnwick::server
