#pragma once

#include <string>
#include <string_view>

#include "backend/Accounts.h"
#include "engine/scene/Component.h"
#include "game/core/AppSettings.h"

namespace tarnwick {

// Holds the backend login. It begins the start-up with the kind of login that the device remembers.
class LoginManager : public Component, public Single<LoginManager> {
public:
    // "Google" or "Apple"; empty on a platform without a sign-in of its own.
    static std::string_view SocialProvider();

    // Logging in (LoginManager.cpp)
    // The first start-up step; every later one follows from it.
    void Initialize();
    // For a login that the backend no longer knows.
    void RenewLogin();
    void LoginAsGuest();
    void LoginWithPlayFab(const std::string& username, const std::string& password);
    void LoginWithGoogle();
    static void InitializeGoogle();
    void Logout(bool reloadScene, bool savePlayer);

    // The account (LoginManagerAccount.cpp). With `notify`, the player is told of a success.
    // Gives a record that has just been loaded the account's display name and e-mail.
    void AlignRecordWithAccount();
    void ChangeUsername(const std::string& username, bool notify);
    void ChangeEmail(bool notify);
    void SendAccountRecoveryEmail(const std::string& email, bool notify);

    // Wraps the reply of a start-up step, so that it is dropped once a newer run of the start-up has begun: two runs,
    // begun by two retries, would otherwise interleave, and the end of one would leave the other without a way on.
    template <class Handler>
    static auto WithinStartup(Handler handler) {
        return [run = instance->startupRun, handler = std::move(handler)](const auto&... reply) {
            if (instance && instance->startupRun == run) handler(reply...);
        };
    }

    // Names the player in requests.
    std::string playerMasterId;
    // Names the player in groups.
    std::string playerTitleId;

private:
    using Status = AppSettings::LoggedInStatus;

    void Start() override;
    template <class Request>
    void SendLogin(const Request& request, Status kind, Action onAccepted = {});
    void OnGoogleSignIn(bool accepted);
    void OnLoginRefused(Status kind, const backend::Error& error);
    void ForgetLoginKind();
    void OnLoginSuccess();
    void OnAccountInfo(const backend::GetAccountInfoResult& result);
    std::string FirstDisplayName() const;

    // The last account info; its display name names a record that has just been loaded.
    backend::GetAccountInfoResult accountInfoResult;
    bool loggingIn = false;
    // Counts the runs of the start-up.
    int startupRun = 0;
    // The code of the backend's open login when that was made through Google; empty otherwise. A code serves only
    // once, so it is kept only once the backend has taken it, and a later sign-in of this scene reuses that login.
    std::string googleServerAuthCode;
};

}  // namespace tarnwick
