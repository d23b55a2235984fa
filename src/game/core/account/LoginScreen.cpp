/*
 * Runs the screen shown when no stored login can be used, with its panels for creating an account,
 * logging in and recovering a password. Awake ties the buttons to their handlers. Typed input is
 * checked by CreateAccountCheck or LoginCheck before it goes out, and each way in ends in a
 * LoginManager call, which carries the start-up on. A refused login brings this screen back
 * through LoginManager::Initialize.
 */
#include "game/core/account/LoginScreen.h"

#include <fmt/core.h>

#include "game/core/Platform.h"
#include "game/core/account/AccountForms.h"
#include "game/core/account/Errors.h"
#include "game/core/account/LoginManager.h"
#include "game/core/startup/LoadingScreen.h"
#include "game/ui/sound/SoundManager.h"

namespace tarnwick {

using namespace AccountForms;

REGISTER_COMPONENT(LoginScreen);

void LoginScreen::Awake() {
    SetUpSocialButton();
    Widget<Button>("mainGuestButton").OnClick(this, [] { LoginManager::instance->LoginAsGuest(); });
    Widget<Button>("mainCreateButton").OnClick(this, [this] { ShowCreateScreen(true); });
    Widget<Button>("mainLoginButton").OnClick(this, [this] { ShowLoginScreen(true); });

    Widget<Button>("createCancelButton").OnClick(this, [this] { ShowCreateScreen(false); });
    createConfirmButton.OnClick(this, &LoginScreen::CreateAccountCheck);

    Widget<Button>("loginCancelButton").OnClick(this, [this] { ShowLoginScreen(false); });
    Widget<Button>("loginButton").OnClick(this, &LoginScreen::LoginCheck);
    // Submitting the password field runs the same check as the login button.
    loginPasswordField.OnSubmit(this, [this](const std::string&) { LoginCheck(); });
    Widget<Button>("loginForgotButton").OnClick(this, [this] { ShowForgotScreen(true); });

    Widget<Button>("forgotCancelButton").OnClick(this, [this] { ShowForgotScreen(false); });
    Widget<Button>("forgotSendButton").OnClick(this, &LoginScreen::SendRecoveryEmailCheck);
}

void LoginScreen::ShowScreen(bool state) {
    object.SetActive(state);
    // The progress line is the screen's opposite: hidden while the player chooses, and back once
    // the screen closes.
    LoadingScreen::instance->ShowProgressLine(!state);
}

void LoginScreen::SetUpSocialButton() {
    const device::Platform platform = ThisDevice().platform;
    Button& mainSocialButton = Widget<Button>("mainSocialButton");
    // SocialProvider is empty on a desktop, so the button that would name it is hidden there and
    // the guest note takes its place.
    mainSocialButton.SetActive(platform != device::Platform::Desktop);
    Widget<Object>("guestNote").SetActive(platform == device::Platform::Desktop);
    Widget<Text>("mainSocialButtonText").SetText(fmt::format("Sign in with\n{}", LoginManager::SocialProvider()));
    Widget<Object>("googleIcon").SetActive(platform == device::Platform::Android);
    Widget<Object>("appleIcon").SetActive(platform == device::Platform::IPhone);
    mainSocialButton.OnClick(this, &LoginScreen::SocialLogin);
}

void LoginScreen::SocialLogin() {
    SoundManager::instance->PlayButtonSound();
    // Closes the screen before the sign-in starts. If the sign-in is declined, ForgetLoginKind
    // starts the login over and shows the screen again.
    ShowScreen(false);
    // The backend has no Apple login, so that way leads only back here.
    if (ThisDevice().platform != device::Platform::Android) return Errors::OfferRestart();
    LoginManager::instance->LoginWithGoogle();
}

void LoginScreen::ShowCreateScreen(bool state) {
    // CreateAccount disables this button and a successful registration leaves it so; opening or
    // closing the panel makes it usable again.
    createConfirmButton.SetInteractable(true);
    ShowPanel(createAccountScreen, state);
}

void LoginScreen::ShowLoginScreen(bool state) {
    // Cleared on opening and on closing alike, so a typed password does not stay in the field
    // after a cancel.
    loginUsernameField.SetText("");
    loginPasswordField.SetText("");
    ShowPanel(loginScreen, state);
}

void LoginScreen::ShowForgotScreen(bool state) {
    forgotEmailField.SetText("");
    ShowPanel(forgotScreen, state);
}

void LoginScreen::CreateAccountCheck() {
    const std::string& username = createUsernameField.GetText();
    const std::string& email = createEmailField.GetText();
    const std::string& password = createPasswordField.GetText();
    const bool valid =
        Require(IsUsernameValid(username), kUsernameRules) &&
        Require(email.find('@') != std::string::npos, "Email is invalid. Please enter a valid email.") &&
        Require(IsPasswordValid(password),
                "Password is too short. Ensure your password is at least 8 characters long.") &&
        Require(password == createConfirmPasswordField.GetText(), "Passwords do not match. Please try again.");
    if (valid) CreateAccount(username, email, password);
}

void LoginScreen::CreateAccount(const std::string& username, const std::string& email, const std::string& password) {
    // Blocks a second tap while the request is on its way, which would try to register the same
    // name again.
    createConfirmButton.SetInteractable(false);
    // The name and password are captured as copies, because the reply comes later, when the fields
    // may hold other text. Registering does not finish the start-up by itself: the new credentials
    // go through LoginWithPlayFab, which stores them and goes on.
    const auto onCreated = [username, password](const backend::LoginResult&) {
        LoginManager::instance->LoginWithPlayFab(username, password);
    };
    const auto onRefused = [this](const backend::Error& error) {
        // After a refusal the panel stays open with what was typed, so the player can correct it
        // and confirm again.
        createConfirmButton.SetInteractable(true);
        Errors::OnSharedError(error);
    };
    Backend().Send(backend::RegisterPlayFabUserRequest{email, username, username, password}, Bind(onCreated),
                   Bind(onRefused));
}

void LoginScreen::LoginCheck() {
    const std::string& username = loginUsernameField.GetText();
    const std::string& password = loginPasswordField.GetText();
    const bool valid =
        Require(IsUsernameValid(username), "Username is invalid. Please enter a valid username.") &&
        Require(IsPasswordValid(password), "Password is invalid. Passwords are at least 8 characters long.");
    if (valid) LoginManager::instance->LoginWithPlayFab(username, password);
}

void LoginScreen::SendRecoveryEmailCheck() {
    // The address is sent unchecked, and a bad one comes back as an error from the backend.
    // Passing true makes a success show its message.
    LoginManager::instance->SendAccountRecoveryEmail(forgotEmailField.GetText(), true);
}

}  // namespace tarnwick
