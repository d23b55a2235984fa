/*
 * Turns an Error into a reply and back. ErrorReply picks the HTTP status and writes the envelope,
 * and ReadError rebuilds the Error from the body alone, without looking at the status.
 */
#include "backend/Wire.h"

#include "base/Json.h"

namespace tarnwick::backend {
namespace {

struct ErrorEnvelope {
    int code = 0;
    std::string error;
    // Optional, so that ReadError can tell valid JSON of some other shape from an error of the
    // backend.
    std::optional<ErrorCode> errorCode;
    std::string errorMessage;
    JSON_FIELDS(code, error, errorCode, errorMessage)
};

int StatusOf(ErrorCode code) {
    switch (code) {
        case ErrorCode::NotAuthenticated: return 401;
        case ErrorCode::NotAuthorized: return 403;
        case ErrorCode::UnknownOperation: return 404;
        case ErrorCode::RequestTooLarge: return 413;
        case ErrorCode::InternalServerError: return 500;
        case ErrorCode::ServiceUnavailable: return 503;
        default: return 400;
    }
}

}  // namespace

WireReply ErrorReply(const Error& error) {
    const int status = StatusOf(error.code);
    // The status goes out twice: NotAuthorized gives 403 as the reply's status and as code in the
    // body.
    return {status, ToJson(ErrorEnvelope{status, error.name, error.code, error.message})};
}

Error ReadError(const WireReply& reply) {
    const auto envelope = TryFromJson<ErrorEnvelope>(reply.body);
    if (!envelope || !envelope->errorCode)
        return MakeError(ErrorCode::ServiceUnavailable, "The server did not answer.");
    return {*envelope->errorCode, envelope->error, envelope->errorMessage};
}

}  // namespace tarnwick::backend
