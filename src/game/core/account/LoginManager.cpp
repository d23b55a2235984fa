/*
 * Runs the first steps of the start-up, from the remembered kind of login to the account info, and
 * then hands over to AppVersionManager. Initialize picks the login, SendLogin sends it, and
 * OnLoginSuccess asks for the account that OnAccountInfo copies into AppSettings. A refusal either
 * offers a retry or forgets the kind of login and starts again, which ends at the login screen.
 * The replies are wrapped in WithinStartup, so each Initialize makes those of earlier runs void.
 * The login kind in AppSettings steers several of these steps and must be set before they run.
 */
#include "game/core/account/LoginManager.h"

#include <type_traits>

#include "base/Strings.h"
#include "engine/scene/Runtime.h"
#include "game/core/Platform.h"
#include "game/core/account/Errors.h"
#include "game/core/account/LoginScreen.h"
#include "game/core/player/PlayerManager.h"
#include "game/core/save/LocalSettingsManager.h"
#include "game/core/save/SaveManager.h"
#include "game/core/startup/AppVersionManager.h"
#include "game/core/startup/LoadingScreen.h"
#include "game/ui/feedback/Printer.h"

namespace tarnwick {

REGISTER_COMPONENT(LoginManager);

std::string_view LoginManager::SocialProvider() {
    switch (ThisDevice().platform) {
        case device::Platform::Android: return "Google";
        case device::Platform::IPhone: return "Apple";
        default: return "";
    }
}

void LoginManager::Start() {
    Screen::KeepAwake();
    Initialize();
}

void LoginManager::Initialize() {
    // Must change before any request of this run goes out, because WithinStartup copies the number
    // when it wraps a handler.
    ++startupRun;
    // A login of an earlier run may still be on its way; its answer no longer counts.
    loggingIn = false;
    SaveManager::instance->BeginLoading();
    LoadingScreen::instance->SetProgress(20, "Logging in...");
    switch (AppSettings::GetLoggedInStatus()) {
        case Status::GOOGLE: return LoginWithGoogle();
        case Status::GUEST: return LoginAsGuest();
        case Status::PLAYFAB:
            // Without both stored parts there is nothing to send. ForgetLoginKind sets LOGGED_OUT
            // and calls Initialize once more, which then takes the default branch to the login
            // screen, so this cannot loop.
            if (AppSettings::playerUserId.empty() || AppSettings::playerPassword.empty()) return ForgetLoginKind();
            return LoginWithPlayFab(AppSettings::playerUserId, AppSettings::playerPassword);
        default: return LoginScreen::instance->ShowScreen(true);
    }
}

void LoginManager::RenewLogin() {
    // The old login goes first, since OnGoogleSignIn sends no new request while the backend still
    // counts as logged in.
    Backend().ForgetLogin();
    Initialize();
}

// One login at a time: a second tap, or a burst of expired requests, would otherwise run the start-up twice over.
template <class Request>
void LoginManager::SendLogin(const Request& request, Status kind, Action onAccepted) {
    // The exchange sets the flag and yields its old value, so a second call leaves before it
    // changes anything. Success, refusal and Initialize each clear the flag again.
    if (std::exchange(loggingIn, true)) return;
    // The choice is made, and the login is now under way.
    LoadingScreen::instance->ShowProgressLine(true);
    std::string googleCode;
    // Stays empty for the other kinds of login, so that accepting a guest login, say, also wipes
    // the code of an earlier Google login.
    if constexpr (std::is_same_v<Request, backend::LoginWithGoogleAccountRequest>) googleCode = request.ServerAuthCode;
    const auto onSuccess = [this, kind, onAccepted, googleCode](const backend::LoginResult& result) {
        Printer::Print("Successfully logged in.");
        loggingIn = false;
        googleServerAuthCode = googleCode;
        playerMasterId = result.PlayFabId;
        playerTitleId = result.EntityToken.Entity.Id;
        // OnAccountInfo chooses the player's name by this status, so it is set before the account
        // is requested.
        AppSettings::SetLoggedInStatus(kind);
        if (onAccepted) onAccepted();
        OnLoginSuccess();
    };
    Backend().Send(request, WithinStartup(Bind(onSuccess)),
                   WithinStartup(Bind([this, kind](const backend::Error& error) { OnLoginRefused(kind, error); })));
}

void LoginManager::LoginAsGuest() {
    SendLogin(backend::LoginWithCustomIDRequest{ThisDevice().identity.UniqueIdentifier(), true}, Status::GUEST);
}

void LoginManager::LoginWithPlayFab(const std::string& username, const std::string& password) {
    // The request carries the name in lower case, while the settings keep it as typed until the
    // account info replaces it. The credentials are stored only on acceptance, so a mistyped
    // password never replaces a stored one.
    SendLogin(backend::LoginWithPlayFabRequest{ToLower(username), password}, Status::PLAYFAB, [username, password] {
        AppSettings::playerUserId = username;
        AppSettings::playerPassword = password;
    });
}

void LoginManager::LoginWithGoogle() {
    InitializeGoogle();
    ThisDevice().signIn.Authenticate(WithinStartup(Bind(&LoginManager::OnGoogleSignIn)));
}

void LoginManager::InitializeGoogle() {
    ThisDevice().signIn.Activate({.scopes = {"profile"}, .requestServerAuthCode = true, .requestEmail = true});
}

void LoginManager::OnGoogleSignIn(bool accepted) {
    if (!accepted) return ForgetLoginKind();
    // The backend still holds a login made with an earlier code, so only the status is set and the
    // start-up goes on without a request.
    if (!googleServerAuthCode.empty() && Backend().IsLoggedIn()) {
        AppSettings::SetLoggedInStatus(Status::GOOGLE);
        return OnLoginSuccess();
    }
    SendLogin(backend::LoginWithGoogleAccountRequest{ThisDevice().signIn.GetServerAuthCode(), true}, Status::GOOGLE);
}

void LoginManager::OnLoginRefused(Status kind, const backend::Error& error) {
    loggingIn = false;
    // A stored login that is held back for a while, as when somebody else has been guessing the password, is right and
    // will be let in: it is kept, to be tried again.
    const bool heldBack = error.code == backend::ErrorCode::TooManyAttempts && AppSettings::GetLoggedInStatus() == kind;
    if (kind == Status::GOOGLE || heldBack) return Errors::OnStartupError(error);
    // Going back to the login screen comes before the message, so the prompt is raised after the
    // screen has changed.
    ForgetLoginKind();
    Errors::OnSharedError(error);
}

void LoginManager::ForgetLoginKind() {
    AppSettings::SetLoggedInStatus(Status::LOGGED_OUT);
    Initialize();
}

void LoginManager::OnLoginSuccess() {
    LoadingScreen::instance->SetProgress(40, "Fetching Account Data...");
    LoginScreen::instance->ShowScreen(false);
    Backend().Send(backend::GetAccountInfoRequest{playerMasterId}, WithinStartup(Bind(&LoginManager::OnAccountInfo)),
                   WithinStartup(Errors::OnStartupError));
}

void LoginManager::OnAccountInfo(const backend::GetAccountInfoResult& result) {
    accountInfoResult = result;
    const backend::UserAccountInfo& accountInfo = result.AccountInfo;
    // An account without an address leaves the stored one as it is.
    if (accountInfo.PrivateInfo.Email) AppSettings::playerEmail = *accountInfo.PrivateInfo.Email;
    switch (AppSettings::GetLoggedInStatus()) {
        case Status::GUEST: AppSettings::playerUserId = "Player"; break;
        case Status::PLAYFAB: AppSettings::playerUserId = accountInfo.Username.value_or(""); break;
        case Status::GOOGLE: AppSettings::playerUserId = ThisDevice().signIn.GetUserName(); break;
        default: break;
    }
    AppVersionManager::instance->Initialize();
}

void LoginManager::Logout(bool reloadScene, bool savePlayer) {
    if (savePlayer) {
        // Set before the save so that the saved record shows the player as offline. The save in
        // turn is started before the login it belongs to is forgotten.
        PlayerManager::instance->player.online = false;
        SaveManager::instance->InitiateDataSave(true, false);
    }
    SaveManager::instance->BeginLoading();
    Backend().ForgetLogin();

    AppSettings::SetLoggedInStatus(Status::LOGGED_OUT);
    AppSettings::playerUserId.clear();
    AppSettings::playerPassword.clear();
    // Left behind, the address would be copied into the next guest's record, which other players can read.
    AppSettings::playerEmail.clear();
    // Writes the settings after they have been cleared; saved any earlier, the old login would
    // still be on the device at the next start.
    LocalSettingsManager::SavePrefs();
    ThisDevice().signIn.SignOut();
    if (reloadScene) Application::ReloadScene();
}

}  // namespace tarnwick
