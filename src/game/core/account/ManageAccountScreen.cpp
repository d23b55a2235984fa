/*
 * Runs the account panel, where what is shown depends on how the player is logged in and every
 * change to the account is confirmed first. Awake ties the buttons to the Check methods, which
 * word a question and hand the real work to the prompt as a callback. Renaming, password mails and
 * logging out then go to LoginManager, while linking and deletion send their own backend requests
 * and finish in the reply handlers. UpdateView copies the player's data into the texts.
 */
#include "game/core/account/ManageAccountScreen.h"

#include <fmt/core.h>

#include "game/core/Platform.h"
#include "game/core/account/AccountForms.h"
#include "game/core/account/Errors.h"
#include "game/core/account/LoginManager.h"
#include "game/core/player/PlayerManager.h"
#include "game/core/startup/GameManager.h"
#include "game/ui/feedback/Printer.h"
#include "game/ui/prompts/ConfirmationPrompt.h"
#include "game/ui/prompts/InformationPrompt.h"

namespace tarnwick {
namespace {

using namespace AccountForms;
using Status = AppSettings::LoggedInStatus;

// Null while logged out.
const char* AccountTypeText() {
    // The default branch covers every status without a label, so the caller has to test the result
    // before using it.
    switch (AppSettings::GetLoggedInStatus()) {
        case Status::GOOGLE: return "Account Type: Google";
        case Status::PLAYFAB: return "Account Type: TW";
        case Status::APPLE: return "Account Type: Apple";
        case Status::GUEST: return "Account Type: Guest";
        default: return nullptr;
    }
}

// The action is taken by value so that it can be moved into the prompt. Only the yes answer has a
// callback.
void Ask(const std::string& question, Action onYes) {
    ConfirmationPrompt::instance->ShowDecision(question, std::move(onYes));
}

}  // namespace

REGISTER_COMPONENT(ManageAccountScreen);

void ManageAccountScreen::ShowScreen(bool state) {
    // The rows follow the status at the time of this call, so a status that changes while the
    // panel is open shows only after another call. A guest on a phone gets the link row alone; a
    // guest on a desktop gets none of the three.
    const Status status = AppSettings::GetLoggedInStatus();
    passwordRow.SetActive(status == Status::PLAYFAB);
    emailRow.SetActive(status == Status::PLAYFAB);
    linkRow.SetActive(status == Status::GUEST && ThisDevice().platform != device::Platform::Desktop);
    ShowPanel(object, state);
}

void ManageAccountScreen::ShowEditUsernameScreen(bool state) {
    // Cleared on opening and on closing, so a name that was typed and then cancelled does not come
    // back.
    editUsernameField.SetText("");
    ShowPanel(editUsernameScreen, state);
}

void ManageAccountScreen::ShowEditPasswordScreen(bool state) { ShowPanel(editPasswordScreen, state); }

void ManageAccountScreen::Awake() {
    Widget<Button>("mainCloseMainScreenButton").OnClick(this, [this] { ShowScreen(false); });
    mainEditUsernameButton.OnClick(this, [this] { ShowEditUsernameScreen(true); });
    Widget<Button>("mainEditPasswordButton").OnClick(this, [this] { ShowEditPasswordScreen(true); });
    // Despite its name, this button logs the player out.
    Widget<Button>("mainUserIdButton").OnClick(this, &ManageAccountScreen::LogoutCheck);
    Widget<Button>("mainLinkButton").OnClick(this, &ManageAccountScreen::LinkAccountCheck);
    Widget<Button>("mainDeleteAccountButton").OnClick(this, &ManageAccountScreen::DeleteAccountCheck);

    Widget<Button>("editUsernameCancelButton").OnClick(this, [this] { ShowEditUsernameScreen(false); });
    Widget<Button>("editUsernameConfirmButton").OnClick(this, &ManageAccountScreen::ChangeUsernameCheck);
    Widget<Button>("editPasswordCancelButton").OnClick(this, [this] { ShowEditPasswordScreen(false); });
    Widget<Button>("editPasswordConfirmButton").OnClick(this, &ManageAccountScreen::ChangePasswordCheck);
}

void ManageAccountScreen::UpdateView() {
    const Player& player = PlayerManager::instance->player;
    mainUsernameText.SetText("Username: " + player.username);
    // With 2 changes left the button reads "Edit (2)"; at 0 it reads "Edit (0)" and cannot be
    // pressed.
    mainEditUsernameButton.SetText(fmt::format("Edit ({})", player.usernameChanges));
    mainEditUsernameButton.SetInteractable(player.usernameChanges > 0);
    mainEmailText.SetText("Email: " + player.email);
    // Without an account type the text keeps what it last showed, and no null pointer reaches
    // SetText.
    if (const char* type = AccountTypeText()) mainUserIdText.SetText(type);
}

void ManageAccountScreen::ChangeUsernameCheck() {
    const std::string& name = editUsernameField.GetText();
    // The count is tested again because ShowEditUsernameScreen is public and can open the form
    // without the button that UpdateView disables. With no changes left this returns before the
    // name is looked at.
    if (PlayerManager::instance->player.usernameChanges <= 0 || !Require(IsUsernameValid(name), kUsernameRules)) return;
    // The question shows the escaped name, while the raw one is sent. The lambda holds its own
    // copy, since the field can be cleared or edited before the player answers.
    Ask("Are you sure you want to change your username to: " + Text::Escape(name),
        Bind([name] { LoginManager::instance->ChangeUsername(name, true); }));
}

void ManageAccountScreen::ChangePasswordCheck() {
    const std::string& email = PlayerManager::instance->player.email;
    // The address is copied into the callback, so the mail goes to the one the question named even
    // if the player record changes meanwhile.
    Ask(fmt::format("Are you sure you want to send a password change email to {}?", Text::Escape(email)),
        Bind([email] { LoginManager::instance->SendAccountRecoveryEmail(email, true); }));
}

void ManageAccountScreen::LogoutCheck() {
    Ask("Are you sure you want to log out of Tarnwick?", Bind([] { LoginManager::instance->Logout(true, true); }));
}

void ManageAccountScreen::LinkAccountCheck() {
    Ask(fmt::format("Are you sure you want to link this guest account to your {} account?\n\nNote: Guest accounts are "
                    "unique to the device used to create them. Linking them ensures you continue to have access on "
                    "other devices.",
                    LoginManager::SocialProvider()),
        Bind(&ManageAccountScreen::LinkAccount));
}

void ManageAccountScreen::LinkAccount() {
    if (ThisDevice().platform != device::Platform::Android) return;
    // Google has to be set up before Authenticate is called. The outcome arrives later, in
    // LinkGoogleAccount.
    LoginManager::InitializeGoogle();
    ThisDevice().signIn.Authenticate(Bind(&ManageAccountScreen::LinkGoogleAccount));
}

void ManageAccountScreen::LinkGoogleAccount(bool signedIn) {
    // A sign-in that failed or was cancelled ends here without a message, and the account stays a
    // guest.
    if (!signedIn) return;
    // Runs only when the backend accepts the link, so a refused request leaves the stored status
    // as it was. The status is set before ShowScreen, which reads it to choose the rows.
    const auto onLinked = [this](const backend::EmptyResult&) {
        InformationPrompt::instance->ShowMessage("Accounts linked! You can now login with your Google account!");
        AppSettings::SetLoggedInStatus(Status::GOOGLE);
        ShowScreen(false);
    };
    // The auth code is asked for only here, after the sign-in has succeeded.
    Backend().Send(backend::LinkGoogleAccountRequest{ThisDevice().signIn.GetServerAuthCode()}, Bind(onLinked),
                   Bind(Errors::OnSharedError));
}

void ManageAccountScreen::DeleteAccountCheck() {
    // The first of two questions: a yes only opens the second, and nothing is sent until that one
    // is confirmed too.
    Ask("WARNING: Deleting your account is irreversible. Are you sure you want to permanently delete your account?",
        Bind(&ManageAccountScreen::DeleteAccountConfirm));
}

void ManageAccountScreen::DeleteAccountConfirm() {
    Ask("WARNING: You are about to delete your account. Are you absolutely sure you want to do this?",
        Bind(&ManageAccountScreen::DeleteAccount));
}

void ManageAccountScreen::DeleteAccount() {
    const backend::DeletePlayerParameter parameter{LoginManager::instance->playerMasterId};
    // The script's result is optional, and an empty RawJson stands in so that the message can
    // still be printed. Logging out waits for this reply; if the request fails, Errors handles it
    // and the player stays logged in.
    const auto onDeleted = [](const backend::ExecuteCloudScriptResult& result) {
        Printer::Print("The account was deleted: " + result.FunctionResult.value_or(RawJson{}).text);
        LoginManager::instance->Logout(true, false);
    };
    Backend().Send(backend::CloudScriptCall(backend::kDeletePlayerFunction, ToJson(parameter),
                                            GameManager::instance->cloudScriptRevision),
                   Bind(onDeleted), Bind(Errors::OnSharedError));
}

}  // namespace tarnwick
