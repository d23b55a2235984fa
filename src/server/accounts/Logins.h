#pragma once

#include "backend/Accounts.h"
#include "server/Call.h"

// The three ways into an account: a device's id, a user name with its password, and Google.
namespace tarnwick::server {

// The guest account of a device. Refuses when there is none and none is to be made.
Account GuestAccount(Database& db, const std::string& deviceId, bool create, DateTime now);

void RequirePassword(const std::string& password);

LoginResult Serve(const Visit& visit, const LoginWithCustomIDRequest& request);
LoginResult Serve(const Visit& visit, const RegisterPlayFabUserRequest& request);
LoginResult Serve(const Visit& visit, const LoginWithPlayFabRequest& request);
LoginResult Serve(const Visit& visit, const LoginWithGoogleAccountRequest& request);
EmptyResult Serve(const Visit& visit, const LinkGoogleAccountRequest& request);

}  // namespace tarnwick::server
