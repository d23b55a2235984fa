#pragma once

#include <array>
#include <initializer_list>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

#include "base/DateTime.h"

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

// The addresses that each name has logged in from, in memory. A stranger's guesses at a name hold its owner back only
// where the owner has not played before. It holds at most `mostPairs`; when full, it forgets the eighth that have gone
// longest without a login, which only a login with the right password renews.
class KnownAddresses {
public:
    explicit KnownAddresses(size_t mostPairs) : mostPairs(mostPairs) {}

    bool Knows(std::string_view name, std::string_view address);
    void Remember(std::string_view name, std::string_view address);

private:
    static std::string Key(std::string_view name, std::string_view address);

    const size_t mostPairs;
    std::mutex mutex;
    // The pairs, each with the number of the login that last remembered it.
    std::unordered_map<std::string, uint64_t> pairs;
    uint64_t logins = 0;
};

// The throttles of one service.
struct Throttles {
    // Failed password checks, by user name and by the address they came from.
    Throttle passwords;
    KnownAddresses owners;
    // Recovery mails, by account.
    Throttle recoveryMails;
};

Throttles MakeThrottles();

}  // namespace tarnwick::server
