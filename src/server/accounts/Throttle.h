#pragma once

#include <initializer_list>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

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

// Counts what each key has done, in memory, so a restart forgets it. Safe on any thread.
class Throttle {
public:
    explicit Throttle(ThrottleRule rule) : rule(rule) {}

    // Refuses with TooManyAttempts while any of the keys has to wait, and otherwise counts one more time for each, in
    // one step, so that a burst of requests at once is held back as surely as one after another. `what` ends the
    // message's first sentence: "failed logins".
    void Take(std::initializer_list<std::string_view> keys, DateTime now, std::string_view what);
    // Gives back a time taken for an attempt that did not count after all.
    void Refund(std::initializer_list<std::string_view> keys);
    void Forget(std::string_view key);

private:
    struct Record {
        int times = 0;
        DateTime last;
    };

    // Zero when the key may go ahead.
    double WaitFor(const Record& record, DateTime now) const;
    void ForgetOldKeys(DateTime now);

    const ThrottleRule rule;
    std::mutex mutex;
    std::unordered_map<std::string, Record> records;
    DateTime swept;
};

// The addresses that each name has logged in from, in memory. A stranger's guesses at a name hold its owner back only
// where the owner has not played before.
class KnownAddresses {
public:
    bool Knows(std::string_view name, std::string_view address);
    void Remember(std::string_view name, std::string_view address);

private:
    static std::string Key(std::string_view name, std::string_view address);

    std::mutex mutex;
    std::unordered_set<std::string> pairs;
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
