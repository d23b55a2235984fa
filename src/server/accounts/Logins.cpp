#include "server/accounts/Logins.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "base/Strings.h"
#include "server/Service.h"
#include "server/accounts/Accounts.h"
#include "server/accounts/Secrets.h"
#include "server/accounts/Sessions.h"

namespace tarnwick::server {
namespace {

constexpr size_t kLongestDeviceId = 128;
constexpr size_t kLongestAuthCode = 2048;
constexpr size_t kShortestPassword = 8;
constexpr size_t kLongestPassword = 100;
constexpr size_t kShortestUsername = 3;
constexpr size_t kLongestUsername = 20;

void RequireUsername(const std::string& username) {
    const auto isAllowed = [](unsigned char byte) { return byte < 0x80 && std::isalnum(byte); };
    RequireValid(username.size() >= kShortestUsername && username.size() <= kLongestUsername &&
                     std::ranges::all_of(username, isAllowed),
                 fmt::format("A username is {} to {} letters and digits.", kShortestUsername, kLongestUsername));
}

// How the throttles and the known addresses name a user name, in any letter case.
std::string NameKey(const std::string& username) { return ToLower(username); }

// The account's number and its password's hash.
using Credentials = std::tuple<int64_t, std::string>;

std::optional<Credentials> FindCredentials(Database& db, const std::string& username) {
    return db.Find<Credentials>("SELECT number, password_hash FROM accounts WHERE username = ?", username);
}

std::string VerifiedGoogleId(const Visit& visit, const std::string& authCode) {
    const bool canAsk = visit.options.verifyGoogle && !authCode.empty() && authCode.size() <= kLongestAuthCode;
    const std::string googleId = canAsk ? visit.options.verifyGoogle(authCode).value_or("") : "";
    Require(!googleId.empty(), ErrorCode::InvalidGoogleToken, "The Google sign-in could not be verified.");
    return googleId;
}

std::optional<int64_t> FindGoogleAccount(Database& db, const std::string& googleId) {
    return db.Find<int64_t>("SELECT number FROM accounts WHERE google_id = ?", googleId);
}

// A new account counted against the address that asked for it. The count is given back unless `Keep` is called,
// once the transaction that made the account has been committed, so that a refused request costs nothing. The
// in-process line is not counted: its service is the device's own, and its disk is nobody else's.
class NewAccountCount {
public:
    explicit NewAccountCount(const Visit& visit) : visit(visit), counts(visit.client != kThisDevice) {
        if (counts) visit.throttles.newAccounts.Take({Key()}, visit.now, "new accounts");
    }
    ~NewAccountCount() {
        if (counts && !kept) visit.throttles.newAccounts.Refund({Key()});
    }
    NewAccountCount(const NewAccountCount&) = delete;
    NewAccountCount& operator=(const NewAccountCount&) = delete;

    void Keep() { kept = true; }

private:
    ThrottleKey Key() const { return {KeyKind::Address, visit.client}; }

    const Visit& visit;
    const bool counts;
    bool kept = false;
};

// Made inside the transaction that creates the account, which may run more than once.
using NewAccountCounts = std::optional<NewAccountCount>;

void KeepCount(NewAccountCounts& counted) {
    if (counted) counted->Keep();
}

std::optional<Account> FindGuestAccount(Database& db, const std::string& deviceId) {
    RequireName(deviceId, kLongestDeviceId, "The device's id");
    const auto number = db.Find<int64_t>("SELECT number FROM accounts WHERE device_digest = ?", Digest(deviceId));
    return number ? std::optional(AccountByNumber(db, *number)) : std::nullopt;
}

// Whoever asks is told at once, before the password is hashed, that a name or an address is taken.
void RequireAvailable(Database& db, const RegisterPlayFabUserRequest& request) {
    Require(!db.Has("SELECT 1 FROM accounts WHERE email = ?", request.Email), ErrorCode::EmailAddressNotAvailable,
            "That e-mail address is taken.");
    Require(!db.Has("SELECT 1 FROM accounts WHERE username = ?", request.Username), ErrorCode::UsernameNotAvailable,
            "That username is taken.");
}

void LinkGoogle(Database& db, const Account& account, const std::string& googleId) {
    const int linked =
        db.Run("UPDATE accounts SET google_id = ? WHERE number = ? AND google_id IS NULL", googleId, account.number);
    Require(linked == 1, ErrorCode::AccountAlreadyLinked, "This account is already linked to Google.");
}

}  // namespace

Account GuestAccount(Database& db, const std::string& deviceId, bool create, DateTime now) {
    if (auto account = FindGuestAccount(db, deviceId)) return *account;
    Require(create, ErrorCode::AccountNotFound, "This device has no account.");
    const Account account = CreateAccount(db, now);
    db.Run("UPDATE accounts SET device_digest = ? WHERE number = ?", Digest(deviceId), account.number);
    return account;
}

void RequirePassword(const std::string& password) {
    const size_t length = CountCharacters(password);
    RequireValid(length >= kShortestPassword && length <= kLongestPassword,
                 fmt::format("A password is {} to {} characters long.", kShortestPassword, kLongestPassword));
}

// A device that has an account always gets in; only a new one is counted against its address.
LoginResult Serve(const Visit& visit, const LoginWithCustomIDRequest& request) {
    Database& db = visit.db;
    NewAccountCounts counted;
    const LoginResult login = db.Transact([&] {
        if (const auto account = FindGuestAccount(db, request.CustomId)) return OpenSession(db, *account, visit.now);
        if (request.CreateAccount) counted.emplace(visit);
        return OpenSession(db, GuestAccount(db, request.CustomId, request.CreateAccount, visit.now), visit.now);
    });
    KeepCount(counted);
    return login;
}

LoginResult Serve(const Visit& visit, const RegisterPlayFabUserRequest& request) {
    RequireUsername(request.Username);
    RequireEmail(request.Email);
    RequirePassword(request.Password);
    if (request.DisplayName) RequireDisplayName(*request.DisplayName);
    Database& db = visit.db;
    db.Transact([&] { RequireAvailable(db, request); });
    // Counted before the slow hash, so that a flood of registrations is held back before it costs anything.
    NewAccountCount counted(visit);
    const std::string hash = HashPassword(request.Password, visit.options.passwordCost);

    const LoginResult login = db.Transact([&] {
        RequireAvailable(db, request);
        const Account account = CreateAccount(db, visit.now);
        db.Run("UPDATE accounts SET username = ?, email = ?, password_hash = ? WHERE number = ?", request.Username,
               request.Email, hash, account.number);
        if (request.DisplayName) SetDisplayName(db, account, *request.DisplayName);
        return OpenSession(db, account, visit.now);
    });
    counted.Keep();
    // Registering logs in, so a stranger's guesses do not hold the owner back where the account was made.
    visit.throttles.owners.Remember(NameKey(request.Username), visit.client);
    return login;
}

// Whoever keeps guessing is held back, both at the name guessed for and at the address guessed from; the owner of a
// name, though, is not held back by a stranger's guesses at it from an address that the owner has logged in from. A
// guest's login by its device's id is never held back, and neither is another name. Each try is counted before the
// password is checked, and given back when it was no failure.
LoginResult Serve(const Visit& visit, const LoginWithPlayFabRequest& request) {
    // No account could have them, and they would only fill the counts.
    RequireUsername(request.Username);
    RequirePassword(request.Password);
    Throttle& throttle = visit.throttles.passwords;
    const std::string name = NameKey(request.Username);
    const std::string& from = visit.client;
    const bool owner = visit.throttles.owners.Knows(name, from);
    const ThrottleKey nameKey{KeyKind::Name, name};
    const ThrottleKey fromKey{KeyKind::Address, from};
    if (owner) {
        throttle.Take({fromKey}, visit.now, "failed logins");
    } else {
        throttle.Take({nameKey, fromKey}, visit.now, "failed logins");
    }

    Database& db = visit.db;
    const auto checked = db.Transact([&] { return FindCredentials(db, request.Username); });
    // A name that nobody has is no one's to hold back.
    if (!checked && !owner) throttle.Refund({nameKey});
    Require(checked.has_value(), ErrorCode::AccountNotFound, "There is no account with that username.");
    const bool matches = PasswordMatches(request.Password, std::get<std::string>(*checked));
    const LoginResult login = db.Transact([&] {
        // The password may have been replaced while it was being checked.
        Require(matches && FindCredentials(db, request.Username) == checked, ErrorCode::InvalidUsernameOrPassword,
                "The username or the password is wrong.");
        return OpenSession(db, AccountByNumber(db, std::get<int64_t>(*checked)), visit.now);
    });
    // The right password was no failure, so its own try is given back; the count that guesses at the name from
    // elsewhere have built stays, or each of the owner's logins would hand a stranger fresh guesses.
    if (owner) {
        throttle.Refund({fromKey});
    } else {
        throttle.Refund({nameKey, fromKey});
    }
    visit.throttles.owners.Remember(name, from);
    return login;
}

LoginResult Serve(const Visit& visit, const LoginWithGoogleAccountRequest& request) {
    const std::string googleId = VerifiedGoogleId(visit, request.ServerAuthCode);
    Database& db = visit.db;
    NewAccountCounts counted;
    const LoginResult login = db.Transact([&] {
        if (const auto number = FindGoogleAccount(db, googleId))
            return OpenSession(db, AccountByNumber(db, *number), visit.now);
        Require(request.CreateAccount, ErrorCode::AccountNotFound, "No account is linked to that Google account.");
        counted.emplace(visit);
        const Account account = CreateAccount(db, visit.now);
        LinkGoogle(db, account, googleId);
        return OpenSession(db, account, visit.now);
    });
    KeepCount(counted);
    return login;
}

EmptyResult Serve(const Visit& visit, const LinkGoogleAccountRequest& request) {
    Database& db = visit.db;
    db.Transact([&] { RequireKnownTicket(db, visit.ticket); });
    const std::string googleId = VerifiedGoogleId(visit, request.ServerAuthCode);
    db.Transact([&] {
        const Account caller = Authenticate(db, visit.ticket, visit.now);
        Require(FindGoogleAccount(db, googleId).value_or(caller.number) == caller.number,
                ErrorCode::LinkedAccountAlreadyClaimed, "That Google account is linked to another player.");
        LinkGoogle(db, caller, googleId);
    });
    return {};
}

}  // namespace tarnwick::server
