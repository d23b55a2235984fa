#pragma once

#include "backend/UserData.h"
#include "server/Call.h"

// The texts that players keep here, their saves above all.
namespace tarnwick::server {

void WriteUserData(Database& db, const Account& account, const std::string& key, const std::string& value,
                   bool isPublic);
std::optional<std::string> ReadUserData(Database& db, const Account& account, const std::string& key);

// As of the last save; 0 without one.
double HeroLevel(Database& db, const Account& account);

EmptyResult Serve(const Call& call, const UpdateUserDataRequest& request);
GetUserDataResult Serve(const Call& call, const GetUserDataRequest& request);

}  // namespace tarnwick::server
