#pragma once

#include <map>
#include <string>

#include "backend/Wire.h"
#include "base/DateTime.h"

// Balances that wait at the backend until the game moves them into the inventory.
namespace tarnwick::backend {

inline constexpr const char* kPlatinumCurrency = "PT";
inline constexpr const char* kGuildCoinCurrency = "GC";
inline constexpr const char* kGuildEnergyCurrency = "GE";

struct CurrencyRecharge {
    // When the next unit is due.
    DateTime RechargeTime;
    JSON_FIELDS(RechargeTime)
};

struct GetUserInventoryResult {
    std::map<std::string, int> VirtualCurrency;
    std::map<std::string, CurrencyRecharge> VirtualCurrencyRechargeTimes;
    JSON_FIELDS(VirtualCurrency, VirtualCurrencyRechargeTimes)
};

struct GetUserInventoryRequest {
    static constexpr const char* kPath = "/Client/GetUserInventory";
    using Reply = GetUserInventoryResult;

    JSON_FIELDS()
};

inline constexpr const char* kAddCurrencyFunction = "addPlayerCurrency";
inline constexpr const char* kSubtractCurrencyFunction = "subtractPlayerCurrency";

// The parameter of those two cloud functions, which only bring the caller's own balance toward zero.
struct CurrencyMove {
    std::string PlayFabId;
    std::string Currency;
    int Amount = 0;
    JSON_FIELDS(PlayFabId, Currency, Amount)
};

}  // namespace tarnwick::backend
