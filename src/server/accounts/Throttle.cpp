#include "server/accounts/Throttle.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "server/Refusal.h"

namespace tarnwick::server {
namespace {

// A stranger who types wrong passwords for a player's name holds the player back by a minute at most.
constexpr ThrottleRule kPasswordRule{
    .freeTimes = 5, .firstWait = 2, .longestWait = 60, .forgetAfter = 15 * DateTime::kSecondsPerMinute};

// About one an hour once the first two are out. The last mail's link lives for an hour, so whoever owns the address
// holds a working one or can soon ask again.
constexpr ThrottleRule kRecoveryMailRule{.freeTimes = 2,
                                         .firstWait = 10 * DateTime::kSecondsPerMinute,
                                         .longestWait = DateTime::kSecondsPerHour,
                                         .forgetAfter = DateTime::kSecondsPerDay};

// After the free ones, a stranger who makes accounts by the thousand is down to one an hour within about an hour:
// some forty in a day from one address.
ThrottleRule NewAccountRule(int freeTimes) {
    return {.freeTimes = freeTimes,
            .firstWait = DateTime::kSecondsPerMinute,
            .longestWait = DateTime::kSecondsPerHour,
            .forgetAfter = DateTime::kSecondsPerDay};
}

// Of each kind: a little over what a busy day brings, and a few megabytes at most.
constexpr size_t kMostPasswordKeys = 20'000;
constexpr size_t kMostRecoveryMailKeys = 20'000;
constexpr size_t kMostNewAccountKeys = 20'000;

// When a map holds more than `keep`, erases the entries that come first by `rank` until it holds an eighth less, so
// that room is made once for many new keys.
template <class Map, class Rank>
void ForgetLowest(Map& map, size_t keep, Rank rank) {
    if (map.size() <= keep) return;
    std::vector<typename Map::iterator> entries;
    entries.reserve(map.size());
    for (auto entry = map.begin(); entry != map.end(); ++entry) entries.push_back(entry);
    const auto lowest = entries.begin() + static_cast<std::ptrdiff_t>(map.size() - keep * 7 / 8);
    std::ranges::nth_element(entries, lowest, {}, [&](const auto& entry) { return rank(entry->second); });
    for (auto entry = entries.begin(); entry != lowest; ++entry) map.erase(*entry);
}

std::string CountOf(double count, std::string_view unit) {
    return fmt::format("{:.0f} {}{}", count, unit, count == 1 ? "" : "s");
}

// In whole seconds below a minute, else in whole minutes, rounded up so that a try at the time named goes through.
std::string WaitText(double seconds) {
    if (seconds < DateTime::kSecondsPerMinute) return CountOf(std::max(std::ceil(seconds), 1.0), "second");
    return CountOf(std::ceil(seconds / DateTime::kSecondsPerMinute), "minute");
}

}  // namespace

Throttles MakeThrottles(const ServiceOptions& options) {
    return {.passwords = Throttle(kPasswordRule, kMostPasswordKeys),
            .owners = KnownAddresses(kMostKnownAddresses, kMostNamesPerAddress),
            .recoveryMails = Throttle(kRecoveryMailRule, kMostRecoveryMailKeys),
            .newAccounts = Throttle(NewAccountRule(options.newAccountsPerAddress), kMostNewAccountKeys)};
}

double Throttle::WaitFor(const Record& record, DateTime now) const {
    if (record.times < rule.freeTimes) return 0;
    const double wait = std::min(rule.firstWait * std::exp2(record.times - rule.freeTimes), rule.longestWait);
    return std::max(record.last.AddSeconds(wait) - now, 0.0);
}

void Throttle::Take(std::initializer_list<ThrottleKey> keys, DateTime now, std::string_view what) {
    const std::lock_guard lock(mutex);
    ForgetOldKeys(keys, now);
    double wait = 0;
    for (const auto& [kind, text] : keys) {
        const Room& room = RoomOf(kind);
        const auto record = room.find(std::string(text));
        if (record != room.end() && now - record->second.last <= rule.forgetAfter)
            wait = std::max(wait, WaitFor(record->second, now));
    }
    Require(wait == 0, ErrorCode::TooManyAttempts, fmt::format("Too many {}. Try again in {}.", what, WaitText(wait)));
    for (const auto& [kind, text] : keys) {
        Record& record = RoomOf(kind)[std::string(text)];
        record.times = now - record.last > rule.forgetAfter ? 1 : record.times + 1;
        record.last = now;
    }
}

void Throttle::Refund(std::initializer_list<ThrottleKey> keys) {
    const std::lock_guard lock(mutex);
    for (const auto& [kind, text] : keys) {
        Room& room = RoomOf(kind);
        if (const auto record = room.find(std::string(text)); record != room.end() && --record->second.times <= 0)
            room.erase(record);
    }
}

void Throttle::Forget(ThrottleKey key) {
    const std::lock_guard lock(mutex);
    RoomOf(key.kind).erase(std::string(key.text));
}

// Now and then, so that the keys of a passing crowd do not pile up, and whenever the new keys would find no room in
// their kind's.
void Throttle::ForgetOldKeys(std::initializer_list<ThrottleKey> adding, DateTime now) {
    const bool due = now - swept >= rule.forgetAfter;
    if (due) swept = now;
    for (size_t kind = 0; kind < rooms.size(); ++kind) {
        const auto keep =
            mostKeys - static_cast<size_t>(std::ranges::count(adding, static_cast<KeyKind>(kind), &ThrottleKey::kind));
        Room& room = rooms[kind];
        if (room.size() <= keep && !due) continue;
        std::erase_if(room, [&](const auto& entry) { return now - entry.second.last > rule.forgetAfter; });
        ForgetLowest(room, keep, [](const Record& record) { return std::pair(record.times, record.last); });
    }
}

bool KnownAddresses::Knows(std::string_view name, std::string_view address) {
    const std::lock_guard lock(mutex);
    const auto known = addresses.find(std::string(address));
    return known != addresses.end() && std::ranges::find(known->second, name, &Pair::name) != known->second.end();
}

void KnownAddresses::Remember(std::string_view name, std::string_view address) {
    const std::lock_guard lock(mutex);
    std::vector<Pair>& names = addresses[std::string(address)];
    const uint64_t login = ++logins;
    if (const auto known = std::ranges::find(names, name, &Pair::name); known != names.end()) {
        known->login = login;
        return;
    }
    if (names.size() >= mostPerAddress) {
        *std::ranges::min_element(names, {}, &Pair::login) = {std::string(name), login};
        return;
    }
    if (pairs >= mostPairs) ForgetOldestPairs();
    // The sweep may have emptied this address and taken it out.
    addresses[std::string(address)].push_back({std::string(name), login});
    ++pairs;
}

void KnownAddresses::ForgetOldestPairs() {
    std::vector<uint64_t> all;
    all.reserve(pairs);
    for (const auto& [address, names] : addresses)
        for (const Pair& pair : names) all.push_back(pair.login);
    const auto cut = all.begin() + static_cast<std::ptrdiff_t>(all.size() - mostPairs * 7 / 8);
    std::ranges::nth_element(all, cut);
    // Logins are numbered one by one, so the pairs below the cut are exactly the oldest.
    const uint64_t oldestKept = *cut;
    for (auto entry = addresses.begin(); entry != addresses.end();) {
        pairs -= std::erase_if(entry->second, [&](const Pair& pair) { return pair.login < oldestKept; });
        entry = entry->second.empty() ? addresses.erase(entry) : std::next(entry);
    }
}

}  // namespace tarnwick::server
