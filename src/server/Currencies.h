#pragma once

#include "backend/Currencies.h"
#include "server/Call.h"

// Balances, and the recharge of guild energy.
namespace tarnwick::server {

// Refuses an unknown currency.
int Balance(Database& db, int64_t account, const std::string& currency);
void SetBalance(Database& db, int64_t account, const std::string& currency, int amount);

// Adds the energy that has come due, and gives the time at which the next is.
DateTime RechargeEnergy(Database& db, int64_t account, DateTime now);

GetUserInventoryResult Serve(const Call& call, const GetUserInventoryRequest& request);

// The two cloud functions. The first pays off a debt, the second collects a credit.
void AddPlayerCurrency(const Call& call, const CurrencyMove& move);
void SubtractPlayerCurrency(const Call& call, const CurrencyMove& move);

}  // namespace tarnwick::server
