#pragma once

#include <string>

// Lists the members of a record that travel as JSON, in the order in which they are written. base/Json.h derives
// reading and writing from this one list:
//
//     struct Reward {
//         std::string itemId;
//         double amount = 1;
//         JSON_FIELDS(itemId, amount)
//     };
#define JSON_FIELDS(...)                                    \
    static constexpr const char* kJsonNames = #__VA_ARGS__; \
    template <class Visitor>                                \
    void VisitJsonFields(Visitor&& visit) {                 \
        visit(__VA_ARGS__);                                 \
    }                                                       \
    template <class Visitor>                                \
    void VisitJsonFields(Visitor&& visit) const {           \
        visit(__VA_ARGS__);                                 \
    }

namespace tarnwick {

// A member that holds any JSON value, kept as its text. Empty text is written as null.
struct RawJson {
    std::string text;
};

}  // namespace tarnwick
