/*
 * Sorts backend errors into a message and a next step. MessageFor picks the text and RetryCanHelp
 * tells whether asking again is worthwhile. OnSharedError shows the text and then acts on the
 * code; OnStartupError hands it the codes that have their own way on or cannot be retried, and
 * offers a restart for the others. Lost connections are counted in SaveManager's failedAttempts,
 * so the count is shared with whatever else uses that field.
 */
#include "game/core/account/Errors.h"

#include <fmt/core.h>

#include "engine/scene/Runtime.h"
#include "engine/widgets/Text.h"
#include "game/core/account/LoginManager.h"
#include "game/core/save/SaveManager.h"
#include "game/social/guild/GuildManager.h"
#include "game/ui/feedback/Printer.h"
#include "game/ui/prompts/InformationPrompt.h"

namespace tarnwick::Errors {
namespace {

using enum backend::ErrorCode;

constexpr const char* kConnectionLost = "Connection lost.";
constexpr const char* kRetry = "Retry";
// Outside loading, this many losses are only counted. With failedAttempts at 0, 1 and 2 nothing is
// shown; at 3 the prompt appears.
constexpr int kSilentConnectionLosses = 3;

// Empty for the codes that show none.
std::string MessageFor(const backend::Error& error) {
    switch (error.code) {
        case InvalidParams: return fmt::format("Invalid input. Please try again. ({})", Text::Escape(error.message));
        case AccountNotFound: return "Could not find account with the given user ID. Please try again.";
        case AccountBanned:
            return "This account has been banned. For more information, or to submit an appeal, contact support.";
        case InvalidUsernameOrPassword: return "Incorrect username or password. Please try again.";
        case InvalidEmailAddress: return "Invalid email address. Please try again.";
        case EmailAddressNotAvailable:
            return "An account is already registered with the given email. Please enter a different email address.";
        case UsernameNotAvailable:
        case NameNotAvailable: return "User ID not available. Please enter a different user ID.";
        case AccountAlreadyLinked:
        case LinkedAccountAlreadyClaimed:
        case LinkedIdentifierAlreadyClaimed:
            return fmt::format("An account is already linked to this {} account.", LoginManager::SocialProvider());
        case InvalidGoogleToken: return "Invalid Google Token. If the problem persists, try clearing the game's cache.";
        case EntityIsAlreadyMember: return "You are already a member of this guild!";
        case GroupNameNotAvailable: return "Guild already exists with this name. Please enter a different name.";
        // The backend's own wording is shown here, so it goes through Text::Escape before it
        // reaches the prompt, as it does for InvalidParams.
        case TooManyAttempts: return Text::Escape(error.message);
        // An empty text makes OnSharedError show no message of its own. The first two codes go on
        // to a new login or to OnConnectionLost, and the other three end there.
        case NotAuthenticated:
        case ServiceUnavailable:
        case APIClientRequestRateLimitExceeded:
        case RoleDoesNotExist:
        case ProfileDoesNotExist: return "";
        default: return fmt::format("Error: {}\nIf the problem persists please contact support.", error.name);
    }
}

// Asking again cannot change a refusal of the account, or of what was typed. An account that has gone since the login
// can: the login that a retry starts with finds it gone, and leads on to the login screen.
bool RetryCanHelp(backend::ErrorCode code) {
    switch (code) {
        case InvalidParams:
        case AccountBanned:
        case InvalidUsernameOrPassword:
        case InvalidEmailAddress:
        case EmailAddressNotAvailable:
        case UsernameNotAvailable:
        case NameNotAvailable:
        case AccountAlreadyLinked:
        case LinkedAccountAlreadyClaimed:
        case LinkedIdentifierAlreadyClaimed:
        case EntityIsAlreadyMember:
        case GroupNameNotAvailable: return false;
        // A code that is not listed counts as worth retrying, so a new code for a final refusal
        // has to be added above, or the start-up will offer a retry that cannot succeed.
        default: return true;
    }
}

void Log(const backend::Error& error) {
    Printer::Warning(fmt::format("The backend answered {}: {}", error.name, error.message));
}

// Initialize begins a new run, which also drops late replies of the run that failed.
void Restart() { LoginManager::instance->Initialize(); }

void Reconnect() {
    SaveManager::instance->InitiateDataSave(true, false);
    GuildManager::instance->GetGuild();
}

void OnConnectionLost() {
    SaveManager& saves = *SaveManager::instance;
    // While a record is loading, there is nothing to fall back on but the start-up itself, so the
    // offer comes at once and the count is left alone.
    if (saves.IsLoading()) {
        OfferRestart();
    } else if (saves.failedAttempts < kSilentConnectionLosses) {
        ++saves.failedAttempts;
    } else if (!saves.away) {
        // This would replace the retry that a return to the app offers, the only way out from under its overlay.
        InformationPrompt::instance->ShowMessage(kConnectionLost, Reconnect, false, kRetry, false);
    }
}

}  // namespace

void OnSharedError(const backend::Error& error) {
    Log(error);
    // The message comes before the step below, since that step may put up a prompt of its own or
    // start a new login.
    if (const std::string message = MessageFor(error); !message.empty())
        InformationPrompt::instance->ShowMessage(message);

    switch (error.code) {
        case InvalidUsernameOrPassword: return LoginManager::instance->Logout(false, true);
        case NotAuthenticated: return LoginManager::instance->RenewLogin();
        case ServiceUnavailable: return OnConnectionLost();
        case EntityIsAlreadyMember: return GuildManager::instance->GetGuild();
        default: return;
    }
}

// A lost connection and a lapsed login find their own way on. A code without a message is taken for a lost connection.
void OnStartupError(const backend::Error& error) {
    // AccountBanned, for example, goes to OnSharedError and gets a plain message without a retry.
    // AccountNotFound goes past this test and gets its message with a Retry that runs Restart.
    // RoleDoesNotExist has no text, so it appears as a lost connection with the same Retry.
    if (error.code == NotAuthenticated || error.code == ServiceUnavailable || !RetryCanHelp(error.code)) {
        return OnSharedError(error);
    }
    // OnSharedError writes its own log entry, so this one stands after the early return to avoid
    // logging an error twice.
    Log(error);
    const std::string message = MessageFor(error);
    InformationPrompt::instance->ShowMessage(message.empty() ? kConnectionLost : message, Restart, kRetry, true);
}

void OfferRetry(std::function<void()> retry) {
    InformationPrompt::instance->ShowMessage(kConnectionLost, std::move(retry), kRetry, false);
}

void OfferRestart() { OfferRetry(Restart); }

void ShowAndQuit(const std::string& message) {
    InformationPrompt::instance->ShowMessage(message, Application::Quit, "Okay", true);
}

}  // namespace tarnwick::Errors
