#pragma once

#include <optional>
#include <string>

#include "backend/Error.h"
#include "backend/Transport.h"
#include "base/Record.h"

// The envelope around every reply. The records inside it, in the headers beside this one, name their fields as the
// wire does; a request record also gives its path and the type of its reply.
namespace tarnwick::backend {

inline constexpr const char* kTicketHeader = "X-Authorization";
inline constexpr int kStatusOk = 200;

// The reply of an operation that has nothing to say.
struct EmptyResult {
    JSON_FIELDS()
};

template <class Data>
struct SuccessEnvelope {
    int code = kStatusOk;
    std::optional<Data> data;
    JSON_FIELDS(code, data)
};

WireReply ErrorReply(const Error& error);

// A reply that is not in the backend's own form, or none at all, reads as ServiceUnavailable.
Error ReadError(const WireReply& reply);

}  // namespace tarnwick::backend
