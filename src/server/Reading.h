#pragma once

#include <cstddef>
#include <string_view>

#include "base/Json.h"

namespace tarnwick::server {

// The most JSON values in a request's body: four times the 2,372 of a late player's save, were it ever sent as a
// record rather than as the one string that it is; a real body holds a few dozen. A body of a quarter megabyte could
// otherwise hold some 90,000 values, and cost megabytes to read.
inline constexpr size_t kMostJsonValues = 10'000;

// Whether the text holds at most `most` values, counted as they are read and without building any of them, so that
// a text of far more is refused at once. A malformed text is left for the reader to refuse.
bool HasFewJsonValues(std::string_view text, size_t most = kMostJsonValues);

// Refuses a text of more values with InvalidParams.
void RequireFewJsonValues(std::string_view text);

// A request's body, as its record.
template <class T>
T ReadRequest(std::string_view body) {
    RequireFewJsonValues(body);
    return FromJson<T>(body);
}

}  // namespace tarnwick::server
