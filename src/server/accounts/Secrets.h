#pragma once

#include <string>

#include "server/ServiceOptions.h"

namespace tarnwick::server {

// 256 random bits, in hexadecimal.
std::string NewToken();

// What is stored in place of a token or a device's id.
std::string Digest(const std::string& secret);

// These two are slow on purpose: call them outside a transaction.
std::string HashPassword(const std::string& password, PasswordCost cost);
bool PasswordMatches(const std::string& password, const std::string& hash);

}  // namespace tarnwick::server
