#pragma once

#include <array>
#include <initializer_list>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/DateTime.h"
#include "server/ServiceOptions.h"

namespace tarnwick::server {

// How long somebody who keeps at a thing is held back: a few times freely, then a wait that doubles with each
// further time, up to a bound. A key left alone that long starts afresh.
struct ThrottleRule {
    int freeTimes = 0;
    double firstWait = 0;
    double longestWait = 0;
    double forgetAfter = 0;
};

// What a throttle counts by. Each kind of key is kept in a room of its own.
enum class KeyKind { Name, Address, Account };
constexpr size_t kKeyKinds = 3;

struct ThrottleKey {
    KeyKind kind;
    std::string_view text;
};

// Counts what each key has done, in memory, so a restart forgets it. Safe on any thread.
//
// It holds at most `mostKeys` of each kind. When a new key finds its kind's room full, it forgets the keys there left
// alone longer than the rule's time, and then an eighth of the room, those with the fewest times and, among equals,
// left alone longest. So a key that is being held back outlasts a crowd of new ones of its kind: to push it out, a
// stranger must give most of the others at least as many times. A crowd of one kind, however large, leaves the keys
// of another alone.
class Throttle {
public:
    Throttle(ThrottleRule rule, size_t mostKeys) : rule(rule), mostKeys(mostKeys) {}

    // Refuses with TooManyAttempts while any of the keys has to wait, and otherwise counts one more time for each, in
    // one step, so that a burst of requests at once is held back as surely as one after another. `what` ends the
    // message's first sentence: "failed logins".
    void Take(std::initializer_list<ThrottleKey> keys, DateTime now, std::string_view what);
    // Gives back a time taken for an attempt that did not count after all. A key with no times left is forgotten.
    void Refund(std::initializer_list<ThrottleKey> keys);
    void Forget(ThrottleKey key);

private:
    struct Record {
        int times = 0;
        DateTime last;
    };
    using Room = std::unordered_map<std::string, Record>;

    Room& RoomOf(KeyKind kind) { return rooms[static_cast<size_t>(kind)]; }
    // Zero when the key may go ahead.
    double WaitFor(const Record& record, DateTime now) const;
    // Leaves room for the keys that are about to be counted.
    void ForgetOldKeys(std::initializer_list<ThrottleKey> adding, DateTime now);

    const ThrottleRule rule;
    const size_t mostKeys;
    std::mutex mutex;
    std::array<Room, kKeyKinds> rooms;
    DateTime swept;
};

// Pairs of a name and an address that has logged in to it: a little over what a busy day brings.
inline constexpr size_t kMostKnownAddresses = 50'000;
// The accounts of a household that plays behind one router, with room to spare.
inline constexpr size_t kMostNamesPerAddress = 20;

// The addresses that each name has logged in from, in memory. A stranger's guesses at a name hold its owner back only
// where the owner has not played before. It holds at most `mostPairs`, and at most `mostPerAddress` names for one
// address: a name new to a full address takes the place of the one there that has gone longest without a login, so
// however many accounts one address makes and logs in to, it pushes out only its own. When all of it is full, it
// forgets the eighth that have gone longest without a login, which only a login with the right password renews.
class KnownAddresses {
public:
    KnownAddresses(size_t mostPairs, size_t mostPerAddress) : mostPairs(mostPairs), mostPerAddress(mostPerAddress) {}

    bool Knows(std::string_view name, std::string_view address);
    void Remember(std::string_view name, std::string_view address);

private:
    struct Pair {
        std::string name;
        // The number of the login that last remembered it.
        uint64_t login = 0;
    };

    void ForgetOldestPairs();

    const size_t mostPairs;
    const size_t mostPerAddress;
    std::mutex mutex;
    // By address, the names known there, each at most `mostPerAddress` long.
    std::unordered_map<std::string, std::vector<Pair>> addresses;
    size_t pairs = 0;
    uint64_t logins = 0;
};

// The throttles of one service.
struct Throttles {
    // Failed password checks, by user name and by the address they came from.
    Throttle passwords;
    KnownAddresses owners;
    // Recovery mails, by account.
    Throttle recoveryMails;
    // Accounts made, by the address that asked for them.
    Throttle newAccounts;
};

Throttles MakeThrottles(const ServiceOptions& options);

}  // namespace tarnwick::server
