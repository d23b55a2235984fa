#pragma once

#include "backend/Accounts.h"
#include "server/Call.h"

// The tickets that stand for a login.
namespace tarnwick::server {

// Refuses a banned account.
LoginResult OpenSession(Database& db, const Account& account, DateTime now);

// Refuses a ticket that is unknown or has lain unused for too long, and a banned account.
Account Authenticate(Database& db, const std::string& ticket, DateTime now);

// Refuses only a ticket that is unknown.
void RequireKnownTicket(Database& db, const std::string& ticket);

void CloseSessions(Database& db, int64_t account);

}  // namespace tarnwick::server
