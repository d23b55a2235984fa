/*
 * Builds the errors that this code raises itself, pairing each code with its name so that callers
 * give only the code and a message. For example, `GuildIsFull` with "No room" becomes code 2003,
 * name "GuildIsFull" and that message.
 */
#include "backend/Error.h"

namespace tarnwick::backend {
namespace {

// The names are string literals, so the returned pointer stays valid for the whole run. They must
// match the enumerators, since `Error::name` is what gets shown.
const char* NameOf(ErrorCode code) {
    using enum ErrorCode;
    // There is no `default`, so a compiler that checks switches over enumerations can warn when a
    // new enumerator has no case here.
    switch (code) {
        case InvalidParams: return "InvalidParams";
        case AccountNotFound: return "AccountNotFound";
        case AccountBanned: return "AccountBanned";
        case InvalidUsernameOrPassword: return "InvalidUsernameOrPassword";
        case InvalidEmailAddress: return "InvalidEmailAddress";
        case EmailAddressNotAvailable: return "EmailAddressNotAvailable";
        case UsernameNotAvailable: return "UsernameNotAvailable";
        case AccountAlreadyLinked: return "AccountAlreadyLinked";
        case LinkedAccountAlreadyClaimed: return "LinkedAccountAlreadyClaimed";
        case InvalidGoogleToken: return "InvalidGoogleToken";
        case NameNotAvailable: return "NameNotAvailable";
        case InsufficientFunds: return "InsufficientFunds";
        case NotAuthenticated: return "NotAuthenticated";
        case NotAuthorized: return "NotAuthorized";
        case InternalServerError: return "InternalServerError";
        case ServiceUnavailable: return "ServiceUnavailable";
        case LinkedIdentifierAlreadyClaimed: return "LinkedIdentifierAlreadyClaimed";
        case APIClientRequestRateLimitExceeded: return "APIClientRequestRateLimitExceeded";
        case ProfileDoesNotExist: return "ProfileDoesNotExist";
        case RoleDoesNotExist: return "RoleDoesNotExist";
        case EntityIsAlreadyMember: return "EntityIsAlreadyMember";
        case GroupNameNotAvailable: return "GroupNameNotAvailable";
        case UnknownOperation: return "UnknownOperation";
        case RequestTooLarge: return "RequestTooLarge";
        case ApplicationNotFound: return "ApplicationNotFound";
        case GuildIsFull: return "GuildIsFull";
        case HeroLevelTooLow: return "HeroLevelTooLow";
        case NoTalentPoints: return "NoTalentPoints";
        case TalentsResetTooSoon: return "TalentsResetTooSoon";
        case BossLockNotHeld: return "BossLockNotHeld";
        case TooManyAttempts: return "TooManyAttempts";
    }
    // Reached when a number without an enumerator was cast to `ErrorCode`, which the language
    // allows for an enumeration like this one.
    return "Unknown";
}

}  // namespace

Error MakeError(ErrorCode code, std::string message) { return {code, NameOf(code), std::move(message)}; }

}  // namespace tarnwick::backend
