/*
 * Stores balances per account and currency, and works out guild energy from the time elapsed
 * whenever it is asked for, without a timer. Inventory requests and currency moves both recharge
 * first, so they act on energy that has already come due. A balance may be negative, which is a
 * debt.
 */
#include "server/Currencies.h"

#include <algorithm>
#include <array>

#include "base/Numbers.h"
#include "base/Strings.h"
#include "server/guilds/Guild.h"

namespace tarnwick::server {
namespace {

constexpr std::array kCurrencies = {kPlatinumCurrency, kGuildCoinCurrency, kGuildEnergyCurrency};
constexpr double kRechargeSeconds = DateTime::kSecondsPerHour;
constexpr int kBaseEnergyCap = 5;
constexpr int kEnergyTalent = 0;

// A player without a guild has a cap of 5; a talent of rank 3 raises it to 8.
int EnergyCap(Database& db, int64_t account) {
    const auto seat = FindSeat(db, account);
    return kBaseEnergyCap + (seat ? Guild(db, seat->guild).TalentRank(kEnergyTalent) : 0);
}

// `sign` is that of the balance which the move may shrink.
void MoveTowardZero(const Call& call, const CurrencyMove& move, int sign) {
    RequireRight(move.PlayFabId == call.caller.masterId, "Players move only their own currencies.");
    RequireValid(move.Amount > 0, "The amount must be above 0.");
    // Must come before the balance is read, or the write below would undo the energy just added.
    RechargeEnergy(call.db, call.caller.number, call.now);
    const int balance = Balance(call.db, call.caller.number, move.Currency);
    // Widened to 64 bits, as negating the lowest int would overflow. With a sign of -1 and a
    // balance of -30, up to 30 may be paid: 20 leaves -10.
    Require(move.Amount <= int64_t{sign} * balance, ErrorCode::InsufficientFunds,
            "A balance can only be brought toward zero.");
    SetBalance(call.db, call.caller.number, move.Currency, balance - sign * move.Amount);
}

}  // namespace

// An account without a row for the currency has 0.
int Balance(Database& db, int64_t account, const std::string& currency) {
    RequireValid(Contains(kCurrencies, currency), "The currencies are PT, GC and GE.");
    return db.Find<int>("SELECT amount FROM balances WHERE account = ? AND currency = ?", account, currency)
        .value_or(0);
}

// Does not check the currency itself; a move has already done so by reading the balance.
void SetBalance(Database& db, int64_t account, const std::string& currency, int amount) {
    db.Run("REPLACE INTO balances VALUES (?, ?, ?)", account, currency, amount);
}

DateTime RechargeEnergy(Database& db, int64_t account, DateTime now) {
    auto countedAt = db.Get<DateTime>("SELECT energy_counted_at FROM accounts WHERE number = ?", account);
    // Counts whole recharge periods: 2.5 hours give 2, and the remaining half hour still counts
    // toward the next.
    const int due = SaturateToInt((now - countedAt) / kRechargeSeconds);
    if (due > 0) {
        const int balance = Balance(db, account, kGuildEnergyCurrency);
        const int cap = EnergyCap(db, account);
        // A balance of 4 with 3 due and a cap of 5 becomes 5, while one already above the cap is
        // left as it is.
        if (balance < cap) SetBalance(db, account, kGuildEnergyCurrency, std::min(cap, SaturatingAdd(balance, due)));
        // Moves on even when the cap swallows the energy, so time spent at the cap is not saved
        // up.
        countedAt = countedAt.AddSeconds(due * kRechargeSeconds);
        db.Run("UPDATE accounts SET energy_counted_at = ? WHERE number = ?", countedAt, account);
    }
    return countedAt.AddSeconds(kRechargeSeconds);
}

GetUserInventoryResult Serve(const Call& call, const GetUserInventoryRequest&) {
    GetUserInventoryResult result;
    // Runs before the loop, so that the balances below include the new energy.
    result.VirtualCurrencyRechargeTimes[kGuildEnergyCurrency] = {RechargeEnergy(call.db, call.caller.number, call.now)};
    for (const char* currency : kCurrencies)
        result.VirtualCurrency[currency] = Balance(call.db, call.caller.number, currency);
    return result;
}

void AddPlayerCurrency(const Call& call, const CurrencyMove& move) { MoveTowardZero(call, move, -1); }
void SubtractPlayerCurrency(const Call& call, const CurrencyMove& move) { MoveTowardZero(call, move, 1); }

}  // namespace tarnwick::server
