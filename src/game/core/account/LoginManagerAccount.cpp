/*
 * Keeps the name and e-mail of the loaded player record in step with the backend account. The
 * changes go out as requests, and their success callbacks save the record through SaveAndNotify.
 * Refusals go to Errors::OnSharedError, whether or not the player asked for the change.
 */
#include <algorithm>

#include "game/core/Platform.h"
#include "game/core/account/Errors.h"
#include "game/core/account/LoginManager.h"
#include "game/core/account/LoginScreen.h"
#include "game/core/account/ManageAccountScreen.h"
#include "game/core/player/PlayerManager.h"
#include "game/core/save/SaveManager.h"
#include "game/ui/prompts/InformationPrompt.h"

namespace tarnwick {
namespace {

void SaveAndNotify(bool notify, const char* message) {
    SaveManager::instance->InitiateDataSave(true, false);
    if (notify) InformationPrompt::instance->ShowMessage(message);
}

}  // namespace

void LoginManager::AlignRecordWithAccount() {
    Player& player = PlayerManager::instance->player;
    const bool lacksEmail = AppSettings::GetLoggedInStatus() == Status::PLAYFAB && player.email.empty();
    const std::optional<std::string>& displayName = accountInfoResult.AccountInfo.TitleInfo.DisplayName;
    // The account's display name is copied only into a complete record. A new character, an empty
    // name, a PLAYFAB record without an e-mail or an account without a display name instead sends
    // a name to the backend.
    if (player.createdCharacter && !player.username.empty() && !lacksEmail && displayName) {
        player.username = *displayName;
    } else {
        ChangeUsername(FirstDisplayName(), false);
    }
    ChangeEmail(false);
}

std::string LoginManager::FirstDisplayName() const {
    // A name typed for a new account comes first, then the account's display name, then the Google
    // name, and "Player" as the last resort.
    if (const std::string& typed = LoginScreen::instance->NewAccountName(); !typed.empty()) return typed;
    const std::optional<std::string>& displayName = accountInfoResult.AccountInfo.TitleInfo.DisplayName;
    if (displayName) return *displayName;
    return AppSettings::GetLoggedInStatus() == Status::GOOGLE ? ThisDevice().signIn.GetUserName() : "Player";
}

void LoginManager::ChangeUsername(const std::string& username, bool notify) {
    const auto onChanged = [username, notify](const backend::EmptyResult&) {
        Player& player = PlayerManager::instance->player;
        // The record takes the new name only once the backend has accepted it, so a refused name
        // leaves the old one in place.
        player.username = username;
        // Only the player's own renames are announced, and each is paid for in the save that carries the new name.
        if (notify) {
            // Raising the count to at least 1 before subtracting keeps it from going below zero: 3
            // becomes 2, and both 1 and 0 become 0.
            player.usernameChanges = std::max(1, player.usernameChanges) - 1;
            ManageAccountScreen::instance->ShowEditUsernameScreen(false);
        }
        SaveAndNotify(notify, "Username changed successfully!");
    };
    Backend().Send(backend::UpdateUserTitleDisplayNameRequest{username}, Bind(onChanged), Bind(Errors::OnSharedError));
}

void LoginManager::ChangeEmail(bool notify) {
    if (AppSettings::playerEmail.empty()) return;
    // Unlike the name, the address enters the record at once, without waiting for the reply; the
    // save follows when the backend accepts it.
    PlayerManager::instance->player.email = AppSettings::playerEmail;
    const auto onChanged = [notify](const backend::EmptyResult&) {
        SaveAndNotify(notify, "Email changed successfully!");
    };
    Backend().Send(backend::AddOrUpdateContactEmailRequest{AppSettings::playerEmail}, Bind(onChanged),
                   Bind(Errors::OnSharedError));
}

void LoginManager::SendAccountRecoveryEmail(const std::string& email, bool notify) {
    const auto onSent = [notify](const backend::EmptyResult&) {
        SaveAndNotify(notify,
                      "Account recovery email sent. Check your email for instructions on changing your password.");
        if (notify) ManageAccountScreen::instance->ShowEditPasswordScreen(false);
    };
    Backend().Send(backend::SendAccountRecoveryEmailRequest{email}, Bind(onSent), Bind(Errors::OnSharedError));
}

}  // namespace tarnwick
