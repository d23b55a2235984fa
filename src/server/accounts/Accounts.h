/*
 * Declares the look-ups that turn a number or a public id into an Account, the checks on names and
 * addresses, and the requests about accounts. The Require functions refuse bad input by throwing,
 * so they belong before any write.
 */
#pragma once

#include "backend/Accounts.h"
#include "server/Call.h"

// Finding, describing and deleting accounts.
namespace tarnwick::server {

inline constexpr size_t kLongestDisplayName = 32;

// The new account has no way in yet: the caller must add a device, a password or a Google id in
// the same transaction.
Account CreateAccount(Database& db, DateTime now);
void DeleteAccount(Database& db, const Account& account);

Account AccountByNumber(Database& db, int64_t number);
// These refuse an unknown id. The empty master id means the caller.
Account AccountByMasterId(Database& db, const std::string& masterId);
Account AccountByMasterId(const Call& call, const std::string& masterId);
Account AccountByEntity(Database& db, const EntityKey& entity);

void RequireEmail(const std::string& address);
void RequireDisplayName(const std::string& name);
void SetDisplayName(Database& db, const Account& account, const std::string& name);

GetAccountInfoResult Serve(const Call& call, const GetAccountInfoRequest& request);
GetPlayerCombinedInfoResult Serve(const Call& call, const GetPlayerCombinedInfoRequest& request);
EmptyResult Serve(const Call& call, const UpdateUserTitleDisplayNameRequest& request);
EmptyResult Serve(const Call& call, const AddOrUpdateContactEmailRequest& request);

}  // namespace tarnwick::server
