/*
 * Describes the requests that log a player in, register or link an account, and read or change its
 * details. Each request carries its own path and names its reply type, which is all that
 * `Client::Send` needs to post it and read the answer. The logins and the registration share one
 * reply, so any of them leaves the client logged in. Requests without a player's id or credentials
 * rely on the session ticket that the client sends along.
 */
#pragma once

#include <optional>
#include <string>

#include "backend/Entity.h"
#include "backend/Wire.h"

// Logging in, and what an account is called and how it is reached.
namespace tarnwick::backend {

// One level of nesting on the wire: the title id is found at `EntityToken.Entity.Id`.
struct EntityTokenInfo {
    EntityKey Entity;
    JSON_FIELDS(Entity)
};

struct LoginResult {
    // The master id.
    std::string PlayFabId;
    // `Client::Send` looks for a member of this name at compile time and keeps its value as the
    // ticket. Under another name the code would still compile, but a login would no longer log the
    // client in.
    std::string SessionTicket;
    // Holds the title id.
    EntityTokenInfo EntityToken;
    JSON_FIELDS(PlayFabId, SessionTicket, EntityToken)
};

struct LoginWithCustomIDRequest {
    static constexpr const char* kPath = "/Client/LoginWithCustomID";
    using Reply = LoginResult;

    std::string CustomId;
    // Stays false unless the caller asks for a new account.
    bool CreateAccount = false;
    JSON_FIELDS(CustomId, CreateAccount)
};

struct LoginWithPlayFabRequest {
    static constexpr const char* kPath = "/Client/LoginWithPlayFab";
    using Reply = LoginResult;

    std::string Username;
    std::string Password;
    JSON_FIELDS(Username, Password)
};

struct LoginWithGoogleAccountRequest {
    static constexpr const char* kPath = "/Client/LoginWithGoogleAccount";
    using Reply = LoginResult;

    std::string ServerAuthCode;
    bool CreateAccount = false;
    JSON_FIELDS(ServerAuthCode, CreateAccount)
};

struct RegisterPlayFabUserRequest {
    static constexpr const char* kPath = "/Client/RegisterPlayFabUser";
    using Reply = LoginResult;

    std::string Email;
    std::string Username;
    std::optional<std::string> DisplayName;
    std::string Password;
    JSON_FIELDS(Email, Username, DisplayName, Password)
};

// A Google account that is linked elsewhere is refused.
struct LinkGoogleAccountRequest {
    static constexpr const char* kPath = "/Client/LinkGoogleAccount";
    using Reply = EmptyResult;

    std::string ServerAuthCode;
    JSON_FIELDS(ServerAuthCode)
};

struct UserTitleInfo {
    std::optional<std::string> DisplayName;
    // Carries the title id, the one that groups know, while `PlayFabId` in the account is the
    // master id.
    EntityKey TitlePlayerAccount;
    JSON_FIELDS(DisplayName, TitlePlayerAccount)
};

struct UserPrivateInfo {
    std::optional<std::string> Email;
    JSON_FIELDS(Email)
};

// The user name and the private part are filled only for the caller's own account.
struct UserAccountInfo {
    std::string PlayFabId;
    std::optional<std::string> Username;
    UserTitleInfo TitleInfo;
    UserPrivateInfo PrivateInfo;
    JSON_FIELDS(PlayFabId, Username, TitleInfo, PrivateInfo)
};

struct GetAccountInfoResult {
    UserAccountInfo AccountInfo;
    JSON_FIELDS(AccountInfo)
};

struct GetAccountInfoRequest {
    static constexpr const char* kPath = "/Client/GetAccountInfo";
    using Reply = GetAccountInfoResult;

    std::string PlayFabId;
    JSON_FIELDS(PlayFabId)
};

// Selects the parts of the combined reply. Left at its default it asks for nothing, so a caller
// that wants the account must set the flag.
struct CombinedInfoParameters {
    bool GetUserAccountInfo = false;
    JSON_FIELDS(GetUserAccountInfo)
};

struct CombinedInfo {
    // Check this before use, as the reply can come without it.
    std::optional<UserAccountInfo> AccountInfo;
    JSON_FIELDS(AccountInfo)
};

struct GetPlayerCombinedInfoResult {
    CombinedInfo InfoResultPayload;
    JSON_FIELDS(InfoResultPayload)
};

struct GetPlayerCombinedInfoRequest {
    static constexpr const char* kPath = "/Client/GetPlayerCombinedInfo";
    using Reply = GetPlayerCombinedInfoResult;

    std::string PlayFabId;
    CombinedInfoParameters InfoRequestParameters;
    JSON_FIELDS(PlayFabId, InfoRequestParameters)
};

struct UpdateUserTitleDisplayNameRequest {
    static constexpr const char* kPath = "/Client/UpdateUserTitleDisplayName";
    using Reply = EmptyResult;

    std::string DisplayName;
    JSON_FIELDS(DisplayName)
};

struct AddOrUpdateContactEmailRequest {
    static constexpr const char* kPath = "/Client/AddOrUpdateContactEmail";
    using Reply = EmptyResult;

    std::string EmailAddress;
    JSON_FIELDS(EmailAddress)
};

// Names the account by its address alone, so it can be sent without a login; the ticket that goes
// with it is then empty.
struct SendAccountRecoveryEmailRequest {
    static constexpr const char* kPath = "/Client/SendAccountRecoveryEmail";
    using Reply = EmptyResult;

    std::string Email;
    JSON_FIELDS(Email)
};

}  // namespace tarnwick::backend
