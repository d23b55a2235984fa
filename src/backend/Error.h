#pragma once

#include <string>

namespace tarnwick::backend {

enum class ErrorCode {
    InvalidParams = 1000,
    AccountNotFound = 1001,
    AccountBanned = 1002,
    InvalidUsernameOrPassword = 1003,
    InvalidEmailAddress = 1005,
    EmailAddressNotAvailable = 1006,
    UsernameNotAvailable = 1009,
    AccountAlreadyLinked = 1011,
    LinkedAccountAlreadyClaimed = 1012,
    InvalidGoogleToken = 1026,
    NameNotAvailable = 1058,
    InsufficientFunds = 1059,
    NotAuthenticated = 1074,
    NotAuthorized = 1089,
    InternalServerError = 1110,
    ServiceUnavailable = 1123,
    LinkedIdentifierAlreadyClaimed = 1184,
    APIClientRequestRateLimitExceeded = 1199,
    ProfileDoesNotExist = 1298,
    RoleDoesNotExist = 1358,
    EntityIsAlreadyMember = 1359,
    GroupNameNotAvailable = 1368,

    UnknownOperation = 2000,
    RequestTooLarge = 2001,
    ApplicationNotFound = 2002,
    GuildIsFull = 2003,
    HeroLevelTooLow = 2004,
    NoTalentPoints = 2005,
    TalentsResetTooSoon = 2006,
    BossLockNotHeld = 2007,
    TooManyAttempts = 2008,
};

// Why a request failed.
struct Error {
    ErrorCode code = ErrorCode::InternalServerError;
    // The code's name as the backend gave it, so that a code newer than this build can still be shown.
    std::string name;
    std::string message;
};

Error MakeError(ErrorCode code, std::string message);

}  // namespace tarnwick::backend
