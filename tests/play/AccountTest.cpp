/*
 * Plays the account screens from the outside: creating accounts, logging in and out, linking,
 * renaming and deleting, and the messages that refusals bring up. Tests type and tap on a scripted
 * device, let the game settle, then compare what is shown with the live record, the backend's
 * stored data and the device's own storage. Operator() changes accounts on the backend's side, and
 * the network filters watch requests or drop answers. Device and options are prepared before the
 * game starts, and later steps rely on the screen that earlier ones left open.
 */
#include <atomic>

#include "backend/CloudScript.h"
#include "base/Files.h"
#include "game/core/AppSettings.h"
#include "game/core/account/Errors.h"
#include "game/core/player/PlayerManager.h"
#include "game/core/save/LocalSettingsManager.h"
#include "game/core/save/MaintenanceManager.h"
#include "game/ui/prompts/InformationPrompt.h"
#include "play/Scenario.h"

namespace tarnwick {
namespace {

using device::Platform;
using testing::HasSubstr;
using testing::Not;

// Longer than twenty characters.
constexpr const char* kPassword = "correct horse battery staple";

class Account : public Scenario {
protected:
    // Must run before the game is launched, as it sets the options the game and its backend start
    // with.
    Account() {
        options.dataFolder = folder.Path();
        // Codes that begin with "good" are accepted and returned as the verified identity, so the
        // same code leads to the same account; others, such as "forged", are refused.
        options.service.verifyGoogle = [](const std::string& code) {
            return code.starts_with("good") ? std::optional(code) : std::nullopt;
        };
    }

    // Expects the creation form to be open already, and does not check the outcome, so callers can
    // use it for refused forms too.
    void Register(const std::string& name, const std::string& email, const std::string& password,
                  const std::string& repeated) {
        Type("#createUsernameField", name);
        Type("#createEmailField", email);
        Type("#createPasswordField", password);
        Type("#createConfirmPasswordField", repeated);
        Tap("#createConfirmButton");
        Settle();
    }

    // Leaves the game running on a new account that has finished the introduction.
    void StartAsRowan() {
        Launch();
        Tap("#mainCreateButton");
        Register("Rowan", "rowan@example.com", kPassword, kPassword);
        // Replaces the new account's save on the backend with the prepared record; the restart and
        // login that follow make the game load it.
        Operator().StoreUserData(AccountId(), "SaveData", WritePlayer(record));
        Restart();
        LogIn("Rowan", kPassword);
    }

    void LogIn(const std::string& name, const std::string& password) {
        // After a refused login the form is still open and this button cannot be tapped, so the
        // step is skipped and LogIn() can be called repeatedly.
        if (CanTap("#mainLoginButton")) Tap("#mainLoginButton");
        Type("#loginUsernameField", name);
        Type("#loginPasswordField", password);
        Tap("#loginButton");
        Settle();
    }

    void OpenAccountScreen() {
        Tap("#settingsButton");
        Tap("#manageAccountButton");
    }

    void LogOut() {
        OpenAccountScreen();
        Tap("#mainUserIdButton");
        Dismiss("Are you sure you want to log out of Tarnwick?", "Yes");
        Settle();
    }

    // Call it before the game starts. The returned reference lets a test change the sign-in's
    // answers later, while the game runs.
    device::ScriptedSignIn& UseAndroid(const std::string& authCode) {
        Phone().GetDevice().platform = Platform::Android;
        device::ScriptedSignIn& signIn = Phone().GetDevice().signIn;
        signIn.accepts = true;
        signIn.serverAuthCode = authCode;
        signIn.userName = "GreenKnight";
        return signIn;
    }

    // A missing file reads as empty text, so a check that something is absent passes then as well.
    std::string SettingsFile() { return ReadFile(folder.Path() + "/settings.json").value_or(""); }

    TemporaryFolder folder;
};

TEST_F(Account, ANewGuestIsForgottenUntilTheIntroductionIsOver) {
    Launch();
    EXPECT_FALSE(Shows("Logging in...")) << "the login screen waits for a choice, and nothing is under way";
    EXPECT_FALSE(CanTap("#mainSocialButton"));
    Tap("#mainGuestButton");
    Settle();
    EXPECT_TRUE(IsPlaying());
    EXPECT_EQ(Live().username, "Player");
    EXPECT_EQ(Live().maintenanceLevel, MaintenanceManager::kMaintenanceLevel);

    Restart();
    // The guest did play, but with the introduction unfinished no save reached the backend, and
    // the restart offers the guest button again.
    EXPECT_EQ(Phone().Stored("SaveData"), std::nullopt);
    EXPECT_TRUE(CanTap("#mainGuestButton"));
}

TEST_F(Account, CreationSaysWhatIsWrongWithTheForm) {
    // Each form breaks one rule: names of 2 and 21 characters, an address without an @ sign, a
    // password of 7 characters, and a repeat that differs. The last two collide with Rowan's
    // account, the name even though it differs in case.
    const struct {
        const char *name, *email, *password, *repeated, *complaint;
    } forms[] = {
        {"Ab", "a@example.com", "12345678", "12345678", "Valid usernames are 3-20 characters long"},
        {"Abcdefghijklmnopqrstu", "a@example.com", "12345678", "12345678", "Valid usernames are 3-20 characters long"},
        {"Abc", "example.com", "12345678", "12345678", "Email is invalid."},
        {"Abc", "a@example.com", "1234567", "1234567", "Password is too short."},
        {"Abc", "a@example.com", "12345678", "12345679", "Passwords do not match."},
        {"ROWAN", "a@example.com", "12345678", "12345678", "User ID not available."},
        {"Abc", "rowan@example.com", "12345678", "12345678", "An account is already registered with the given email."},
    };
    StartAsRowan();
    LogOut();
    Tap("#mainCreateButton");
    for (const auto& form : forms) {
        Register(form.name, form.email, form.password, form.repeated);
        // Only part of the text is compared, because some of these messages go on with advice.
        EXPECT_TRUE(ShowsPart(form.complaint)) << form.complaint;
        Tap("Okay");
    }
    // The form cannot be sent twice while the backend is answering.
    Phone().SlowReplies(10);
    // The longest name allowed, twenty characters. The password fields are not typed again: they
    // still hold the matching pair from the last form.
    Type("#createUsernameField", "Abcdefghijklmnopqrst");
    Type("#createEmailField", "a@example.com");
    Tap("#createConfirmButton");
    EXPECT_FALSE(CanTap("#createConfirmButton"));
    // Back to normal speed, so the pending request is answered and Settle() can finish.
    Phone().SlowReplies(1);
    Settle();
    EXPECT_TRUE(IsPlaying());
    EXPECT_EQ(Live().username, "Abcdefghijklmnopqrst");
    EXPECT_EQ(Live().email, "a@example.com");
}

TEST_F(Account, AUserNameLoginIsRememberedWithoutWritingThePassword) {
    StartAsRowan();
    Restart();
    EXPECT_TRUE(IsPlaying());
    EXPECT_EQ(Live().username, "Rowan");
    // Finding the address proves that the file exists and was read; without this the next check
    // would also pass on an empty text.
    EXPECT_THAT(SettingsFile(), HasSubstr("rowan@example.com"));
    EXPECT_THAT(SettingsFile(), Not(HasSubstr(kPassword)));

    Phone().Close();
    // With the password gone from the credential store, the remembered name is not enough, and the
    // login screen comes up.
    Phone().GetDevice().credentials.password.clear();
    Launch();
    EXPECT_TRUE(CanTap("#mainLoginButton"));
}

TEST_F(Account, APasswordFromAnEarlierVersionMovesToProtectedStorage) {
    StartAsRowan();
    Phone().Close();
    device::ScriptedDevice& device = Phone().GetDevice();
    // Moves the password by hand from the credential store to the plain settings store. The game
    // is closed meanwhile, so it cannot write over the change.
    device.credentials.password.clear();
    device.store.SetString("Player_Password", kPassword);
    device.store.Save();

    Launch();
    EXPECT_TRUE(IsPlaying());
    EXPECT_EQ(device.credentials.password, kPassword);
    EXPECT_THAT(SettingsFile(), Not(HasSubstr(kPassword)));
}

TEST_F(Account, LoggingOutSavesAndLeavesNothingBehind) {
    StartAsRowan();
    // Changed directly in the live record with no save asked for, so finding 3 on the backend
    // shows that logging out saved it.
    PlayerManager::instance->player.foodEaten = 3;
    LogOut();
    EXPECT_EQ(Saved().foodEaten, 3);
    EXPECT_FALSE(Saved().online);
    EXPECT_EQ(Phone().GetDevice().credentials.password, "");

    Tap("#mainGuestButton");
    Settle();
    // The guest starts from a new record; values left over from Rowan would show up here.
    EXPECT_EQ(Live().foodEaten, 0);
    EXPECT_EQ(Live().email, "");
}

TEST_F(Account, ARefusedLoginSaysWhy) {
    StartAsRowan();
    LogOut();
    LogIn("Rowan", "short");
    Dismiss("Password is invalid. Passwords are at least 8 characters long.");
    LogIn("Rowan", "not the password");
    Dismiss("Incorrect username or password. Please try again.");
    LogIn("Nobody", kPassword);
    Dismiss("Could not find account with the given user ID. Please try again.");
    // The password below is the right one, so the ban is the only reason left for a refusal.
    Operator().SetBanned(AccountId(), true);
    LogIn("Rowan", kPassword);
    Dismiss("This account has been banned. For more information, or to submit an appeal, contact support.");

    Tap("#loginForgotButton");
    Type("#forgotEmailField", "rowan@example.com");
    Operator().SetBanned(AccountId(), false);
    Tap("#forgotSendButton");
    Dismiss("Account recovery email sent. Check your email for instructions on changing your password.");
}

TEST_F(Account, GuessingAPasswordIsHeldBackAndToldForHowLong) {
    StartAsRowan();
    LogOut();
    DateTime lastGuess;
    // Only watches: it notes the time of each login request and lets all of them through by
    // returning true.
    Phone().FilterNetwork([&](const backend::WireRequest& request) {
        if (request.path == backend::LoginWithPlayFabRequest::kPath) lastGuess = Phone().GetHost().WorldNow();
        return true;
    });
    for (int guess = 0; guess < 5; ++guess) {
        LogIn("Rowan", "not the password");
        Dismiss("Incorrect username or password. Please try again.");
    }
    // The fifth wrong guess holds the name back for two seconds; a guess one and a half seconds after it is told of the
    // half second left, counted up to a whole one.
    Wait(lastGuess.AddSeconds(1.5) - Phone().GetHost().WorldNow());
    // Tapped without typing, as the fields still hold the name and the wrong password.
    Tap("#loginButton");
    Settle();
    Dismiss("Too many failed logins. Try again in 1 second.");

    Tap("#loginForgotButton");
    Type("#forgotEmailField", "rowan@example.com");
    // Two mails go out for the address, and the third request is refused with its own, longer
    // wait.
    for (int mail = 0; mail < 2; ++mail) {
        Tap("#forgotSendButton");
        Settle();
        Dismiss("Account recovery email sent. Check your email for instructions on changing your password.");
    }
    Tap("#forgotSendButton");
    Settle();
    Dismiss("Too many recovery mails. Try again in 10 minutes.");
    Tap("#forgotCancelButton");

    // The hold on recovery mails does not stop a login with the right password.
    LogIn("Rowan", kPassword);
    EXPECT_TRUE(IsPlaying());
}

// Whoever guessed at the device's address holds back the player's own stored login for a moment, but does not log the
// player out.
TEST_F(Account, AStoredLoginThatIsHeldBackIsKeptAndTriedAgain) {
    StartAsRowan();
    LogOut();
    for (int guess = 0; guess < 5; ++guess) {
        LogIn("Rowan", "not the password");
        Dismiss("Incorrect username or password. Please try again.");
    }
    // Longer than the two seconds for which the fifth wrong guess holds the name back.
    Wait(3);
    LogIn("Rowan", kPassword);
    ASSERT_TRUE(IsPlaying());

    Restart();
    EXPECT_TRUE(ShowsPart("Too many failed logins. Try again in"));
    // The login form is not offered: the stored login is kept, and the Retry below uses it with
    // nothing typed.
    EXPECT_FALSE(CanTap("#loginButton"));
    Wait(3);
    Tap("Retry");
    Settle();
    EXPECT_TRUE(IsPlaying());
    EXPECT_EQ(Live().username, "Rowan");
}

TEST_F(Account, ARefusedGuestIsShownTheLoginScreenAndWhy) {
    Give("Gold", 77);
    Start();
    Operator().SetBanned(AccountId(), true);
    Restart();
    Dismiss("This account has been banned. For more information, or to submit an appeal, contact support.");
    // The refusal resets the remembered login kind, so the player has to choose again.
    EXPECT_EQ(AppSettings::GetLoggedInStatus(), AppSettings::LoggedInStatus::LOGGED_OUT);
    EXPECT_FALSE(Shows("Logging in...")) << "the login screen waits for a choice, and nothing is under way";

    Operator().SetBanned(AccountId(), false);
    Tap("#mainGuestButton");
    Settle();
    EXPECT_TRUE(IsPlaying());
    // The guest button leads back to the same account once the ban is lifted, not to a new one.
    EXPECT_EQ(Count("Gold"), 77);
}

TEST_F(Account, EachBackendRefusalSaysWhatItsCodeMeans) {
    using enum backend::ErrorCode;
    // A null message marks a code that must bring up no prompt at all. Only InvalidParams passes
    // on the backend's details.
    const std::pair<backend::ErrorCode, const char*> cases[] = {
        {InvalidParams, "Invalid input. Please try again. (the details)"},
        {AccountNotFound, "Could not find account with the given user ID. Please try again."},
        {InvalidEmailAddress, "Invalid email address. Please try again."},
        {EmailAddressNotAvailable,
         "An account is already registered with the given email. Please enter a different email address."},
        {UsernameNotAvailable, "User ID not available. Please enter a different user ID."},
        {NameNotAvailable, "User ID not available. Please enter a different user ID."},
        {AccountAlreadyLinked, "An account is already linked to this Google account."},
        {LinkedAccountAlreadyClaimed, "An account is already linked to this Google account."},
        {LinkedIdentifierAlreadyClaimed, "An account is already linked to this Google account."},
        {InvalidGoogleToken, "Invalid Google Token. If the problem persists, try clearing the game's cache."},
        {EntityIsAlreadyMember, "You are already a member of this guild!"},
        {GroupNameNotAvailable, "Guild already exists with this name. Please enter a different name."},
        {InsufficientFunds, "Error: InsufficientFunds\nIf the problem persists please contact support."},
        {APIClientRequestRateLimitExceeded, nullptr},
        {RoleDoesNotExist, nullptr},
        {ProfileDoesNotExist, nullptr},
    };
    UseAndroid("good");
    Start();
    for (const auto& [code, message] : cases) {
        SCOPED_TRACE(static_cast<int>(code));
        Errors::OnSharedError(backend::MakeError(code, "the details"));
        Wait(0);
        if (message) Dismiss(message);
        // Covers both kinds of row: a silent code opened nothing, and a code with a message did
        // not leave a second prompt behind.
        EXPECT_FALSE(InformationPrompt::instance->IsOpen());
    }
    EXPECT_TRUE(IsPlaying());
}

// A refusal that a retry cannot change leaves the start-up waiting, with only the back key's question to lead on.
TEST_F(Account, ARefusalAtStartUpShowsItsOwnMessageAndARetryOnlyWhereOneCanHelp) {
    using enum backend::ErrorCode;
    constexpr const char* kBanned =
        "This account has been banned. For more information, or to submit an appeal, contact support.";
    Start();
    // Unlike a plain Restart(), this hands control back while the start-up is still under way, so
    // the ban can arrive in the middle of it.
    Phone().Restart(0);
    ASSERT_TRUE(WaitFor("Fetching Account Data..."));
    Operator().SetBanned(AccountId(), true);
    Settle();
    Dismiss(kBanned);
    EXPECT_FALSE(ShowsPart("Connection lost."));
    Operator().SetBanned(AccountId(), false);

    // The retry column decides both the button expected and the number of new logins: one after
    // Retry, none after Okay. The rate limit, silent during play, is reported as a lost connection
    // here.
    const struct {
        backend::ErrorCode code;
        const char* message;
        bool retry;
    } cases[] = {
        {AccountBanned, kBanned, false},
        {InvalidParams, "Invalid input. Please try again. (the details)", false},
        {AccountNotFound, "Could not find account with the given user ID. Please try again.", true},
        {InternalServerError, "Error: InternalServerError\nIf the problem persists please contact support.", true},
        {APIClientRequestRateLimitExceeded, "Connection lost.", true},
    };
    std::atomic<int> logins = 0;
    // Counts the requests as they are sent, so a retry is seen even while its answer is held up.
    Phone().FilterNetwork([&](const backend::WireRequest& request) {
        if (request.path == backend::LoginWithCustomIDRequest::kPath) ++logins;
        return true;
    });
    for (const auto& [code, message, retry] : cases) {
        SCOPED_TRACE(static_cast<int>(code));
        // The start-up waits for the remote values, whose read is refused.
        Phone().Restart(0);
        ASSERT_TRUE(WaitFor("Fetching Game Data..."));
        // Keeps the remote values from arriving, so the start-up stays at this stage while the
        // error is raised by hand.
        Phone().SlowReplies(1'000'000);
        // Taken after this restart's own login, so that the difference below holds only logins
        // caused by the button.
        const int loginsBefore = logins;
        Errors::OnStartupError(backend::MakeError(code, "the details"));
        Wait(0);
        Dismiss(message, retry ? "Retry" : "Okay");
        Settle();
        EXPECT_FALSE(InformationPrompt::instance->IsOpen());
        EXPECT_EQ(logins - loginsBefore, retry ? 1 : 0);
        // Must be undone before the next round, whose restart needs its answers to get as far as
        // the game data.
        Phone().SlowReplies(1);
    }
}

TEST_F(Account, ARenameCostsOneChangeInTheSaveThatCarriesIt) {
    StartAsRowan();
    OpenAccountScreen();
    EXPECT_TRUE(Shows("Account Type: TW"));
    EXPECT_TRUE(Shows("Email: rowan@example.com"));
    Tap("Edit (1)");
    Type("#editUsernameField", "Hazel");
    Tap("#editUsernameConfirmButton");
    Dismiss("Are you sure you want to change your username to: Hazel", "Yes");
    Dismiss("Username changed successfully!");
    EXPECT_TRUE(Shows("Username: Hazel"));
    EXPECT_TRUE(Shows("Edit (0)"));
    EXPECT_FALSE(CanTap("Edit (0)"));

    Kill();
    // The name and the spent change must both survive the kill: the new name with a change still
    // left would make the rename free.
    EXPECT_EQ(Live().username, "Hazel");
    EXPECT_EQ(Live().usernameChanges, 0);
}

TEST_F(Account, DeletionAsksTwiceAndSavesNothing) {
    Start();
    OpenAccountScreen();
    // In this set-up a guest has neither an account to link nor an address to show.
    EXPECT_FALSE(CanTap("#mainLinkButton"));
    EXPECT_FALSE(ShowsPart("Email: "));
    Tap("#mainDeleteAccountButton");
    Tap("Yes");
    // Between the two questions nothing may have been deleted yet.
    EXPECT_TRUE(Phone().Stored("SaveData"));
    Dismiss("WARNING: You are about to delete your account. Are you absolutely sure you want to do this?", "Yes");
    Settle();
    // Also fails if the game writes a last save on its way out, since that would bring the data
    // back.
    EXPECT_EQ(Phone().Stored("SaveData"), std::nullopt);
    EXPECT_TRUE(CanTap("#mainGuestButton"));
}

TEST_F(Account, AnAccountThatVanishesWhileItIsPlayedGivesWayToAFreshStart) {
    Give("Gold", 77);
    Start();
    OpenAccountScreen();
    Tap("#mainDeleteAccountButton");
    Tap("Yes");
    // The backend deletes the account, but its answer is lost on the way.
    Phone().FilterReplies(
        [](const backend::WireRequest& request) { return request.path != backend::ExecuteCloudScriptRequest::kPath; });
    Dismiss("WARNING: You are about to delete your account. Are you absolutely sure you want to do this?", "Yes");
    Settle();
    Phone().FilterReplies({});
    // Without the answer the game does not know of the deletion, and the account screen stays
    // open.
    EXPECT_TRUE(Shows("Delete this account"));

    // The next poll finds the login gone, and the guest's device makes a new account.
    Wait(kMinute);
    Settle();
    EXPECT_FALSE(Shows("Delete this account"));
    EXPECT_TRUE(CanTap("#confirmChanges"));
    // The gold belonged to the deleted account; a count of 77 would mean that the old record was
    // carried over.
    EXPECT_EQ(Count("Gold"), 0);
}

TEST_F(Account, GoogleSignInSurvivesItsRefusals) {
    // Three attempts follow: the device's sign-in refuses, then it accepts but the backend rejects
    // the code, and then both accept. The button must work again after each refusal.
    device::ScriptedSignIn& signIn = UseAndroid("forged");
    signIn.accepts = false;
    Launch();
    Tap("Sign in with\nGoogle");
    signIn.accepts = true;
    Tap("Sign in with\nGoogle");
    Dismiss("Invalid Google Token. If the problem persists, try clearing the game's cache.", "Retry");

    signIn.serverAuthCode = "good";
    Tap("Sign in with\nGoogle");
    Settle();
    EXPECT_TRUE(IsPlaying());
    // The name given by the sign-in becomes the name of the new account.
    EXPECT_EQ(Live().username, "GreenKnight");
}

TEST_F(Account, ALinkedGuestComesBackThroughGoogleEvenAfterItsSessionHasExpired) {
    device::ScriptedSignIn& signIn = UseAndroid("good");
    Give("Gold", 77);
    Start();
    OpenAccountScreen();
    Tap("#mainLinkButton");
    Tap("Yes");
    Dismiss("Accounts linked! You can now login with your Google account!");

    Restart();
    // Linking changed how the game logs in: the next start goes through Google instead of the
    // guest's device.
    EXPECT_EQ(AppSettings::GetLoggedInStatus(), AppSettings::LoggedInStatus::GOOGLE);
    // Long enough for the session to run out, so coming back needs a new login, which must find
    // the same account and its gold.
    Away(60 * kDay);
    EXPECT_TRUE(IsPlaying());
    EXPECT_EQ(Count("Gold"), 77);
    LogOut();
    // Logging out of the game signs the device out of Google too.
    EXPECT_FALSE(signIn.signedIn);
}

TEST_F(Account, AppleLeadsBackToTheLoginScreen) {
    device::ScriptedDevice& device = Phone().GetDevice();
    device.platform = Platform::IPhone;
    // Stored as the enum's number, and written before Launch() so that the game starts with Apple
    // as its remembered login.
    device.store.SetInt(LocalSettingsManager::kLoggedInStatusKey, static_cast<int>(AppSettings::LoggedInStatus::APPLE));
    device.store.Save();
    Launch();
    Tap("Sign in with\nApple");
    Dismiss("Connection lost.", "Retry");
    // Retry leads back to a login screen where another way in can be chosen.
    EXPECT_TRUE(CanTap("#mainGuestButton"));
}

}  // namespace
}  // namespace tarnwick
