#pragma once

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

// Counts what each key has done, in memory, so a restart forgets it. Safe on any thread.
class Throttle {
public:
    explicit Throttle(ThrottleRule rule) : rule(rule) {}

    // Refuses with TooManyAttempts while any of the keys has to wait. `what` ends the message's first sentence: "failed
    // logins".
    void RequireFree(std::initializer_list<std::string_view> keys, DateTime now, std::string_view what);
    void Count(std::initializer_list<std::string_view> keys, DateTime now);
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

// The throttles of one service.
struct Throttles {
    // Failed password checks, by user name and by the address they came from.
    Throttle passwords;
    // Recovery mails, by account.
    Throttle recoveryMails;
};

Throttles MakeThrottles();

}  // namespace tarnwick::server
