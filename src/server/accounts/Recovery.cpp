/*
 * Lets a player who forgot the password set a new one through a mailed link. A request makes a
 * random token, mails it and then stores its digest with an expiry time. Opening the link shows a
 * form, and submitting the form swaps the password hash, deletes the link and closes the account's
 * sessions. Slow work, the mailing and the hashing, stays outside the transactions, so the token
 * is looked up again before the password is written.
 */
#include "server/accounts/Recovery.h"

#include <fmt/core.h>

#include <filesystem>

#include "base/Files.h"
#include "server/Service.h"
#include "server/ShellCommand.h"
#include "server/accounts/Accounts.h"
#include "server/accounts/Logins.h"
#include "server/accounts/Secrets.h"
#include "server/accounts/Sessions.h"

namespace tarnwick::server {
namespace {

// The mail's text promises an hour too, so change both together.
constexpr double kLinkLifetime = DateTime::kSecondsPerHour;

// The blank line ends the headers. The placeholders are filled in order: sender, recipient, user
// name, then the public address, path and token that form the link.
constexpr const char* kMail = R"(From: Tarnwick <{}>
To: {}
Subject: Your Tarnwick password
MIME-Version: 1.0
Content-Type: text/plain; charset=utf-8

Hello {},

Open this link within an hour to choose a new password. It works once.

{}{}?token={}

If you did not ask for this, ignore this mail and your password stays as it is.
)";

// A literal brace added here, say in a style sheet, must be doubled, or fmt takes it for a
// placeholder. The message goes in unescaped, so pass only the server's own texts.
constexpr const char* kPage = R"(<!doctype html>
<html lang="en">
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Tarnwick password</title>
<body style="font: 18px sans-serif; max-width: 24em; margin: 3em auto; padding: 0 1em; background: #1c1828; color: #f6f1e7">
<h1>Tarnwick</h1>
<p>{}</p>
{}</body>
</html>
)";

// The hidden field sends the token back along with the new password.
constexpr const char* kForm = R"(<form method="post">
<input type="hidden" name="token" value="{}">
<p><label>New password<br><input type="password" name="password" autocomplete="new-password" required autofocus></label></p>
<button>Set password</button>
</form>
)";

WireReply Page(int status, std::string_view message, std::string_view form = "") {
    return {status, fmt::format(kPage, message, form)};
}

// Only a token that was found in the database gets here, so it needs no escaping.
WireReply FormPage(int status, std::string_view message, const std::string& token) {
    return Page(status, message, fmt::format(kForm, token));
}

WireReply ExpiredPage() { return Page(410, "This link has expired or has been used. Ask for a new one in the game."); }

// The table holds only digests, so its rows cannot be turned back into links. A link stored at
// 12:00:00 is dead at 13:00:00 sharp, since the expiry must lie after now.
std::optional<int64_t> FindRecovery(const Visit& visit, const std::string& token) {
    return visit.db.Find<int64_t>("SELECT account FROM recoveries WHERE token_digest = ? AND expires_at > ?",
                                  Digest(token), visit.now);
}

bool IsLive(const Visit& visit, const std::string& token) {
    return visit.db.Transact([&] { return FindRecovery(visit, token).has_value(); });
}

// Must run inside a transaction, so that the new hash, the spent link and the closed sessions take
// effect together. The token is looked up afresh because another submission may have used it
// during the hashing. A login still checking the old password fails too, as it compares the stored
// hash again.
bool ReplacePassword(const Visit& visit, const std::string& token, const std::string& hash) {
    const auto account = FindRecovery(visit, token);
    if (!account) return false;
    visit.db.Run("UPDATE accounts SET password_hash = ? WHERE number = ?", hash, *account);
    visit.db.Run("DELETE FROM recoveries WHERE account = ?", *account);
    CloseSessions(visit.db, *account);
    return true;
}

void Post(const Visit& visit, const std::string& mail) {
    const ServiceOptions& options = visit.options;
    if (!options.sendmailCommand.empty()) {
        if (!RunShellCommand(options.sendmailCommand, mail)) throw std::runtime_error("The sendmail command failed.");
        return;
    }
    std::filesystem::create_directories(options.outboxFolder);
    // The name is the time in whole seconds and the first eight characters of a fresh token, which
    // keeps mails of the same second apart and shows nothing of the link's own token.
    WriteFileAtomically(fmt::format("{}/{:.0f}-{:.8}.eml", options.outboxFolder, visit.now.ToUnixSeconds(), NewToken()),
                        mail);
}

}  // namespace

EmptyResult Serve(const Visit& visit, const SendAccountRecoveryEmailRequest& request) {
    RequireEmail(request.Email);
    // Checked before a try is counted, so a server without a public address uses up nobody's
    // mails.
    if (!visit.options.publicUrl) throw std::runtime_error("The recovery form has no address.");

    const std::string token = NewToken();
    Throttle& throttle = visit.throttles.recoveryMails;
    const auto [account, username, email] = visit.db.Transact([&] {
        const auto row = visit.db.Find<std::tuple<int64_t, std::string, std::string>>(
            "SELECT number, username, email FROM accounts WHERE email = ?", request.Email);
        Require(row.has_value(), ErrorCode::AccountNotFound, "No account has that e-mail address.");
        // One address is not to be flooded: the account's mails are counted, whoever asks for them.
        throttle.Take({{KeyKind::Account, std::to_string(std::get<int64_t>(*row))}}, visit.now, "recovery mails");
        return *row;
    });
    // A mail that could not go out is not counted, and the link sent before it keeps working.
    try {
        Post(visit, fmt::format(kMail, visit.options.mailSender, email, username, visit.options.publicUrl(),
                                kRecoveryPath, token));
    } catch (...) {
        throttle.Refund({{KeyKind::Account, std::to_string(account)}});
        throw;
    }
    // The new link replaces the old one only now. An account deleted meanwhile keeps no link.
    visit.db.Transact([&] {
        visit.db.Run("REPLACE INTO recoveries SELECT number, ?, ? FROM accounts WHERE number = ?", Digest(token),
                     visit.now.AddSeconds(kLinkLifetime), account);
    });
    return {};
}

// Showing the form does not use up the link, so the page can be reloaded until a password is set.
WireReply ShowRecoveryForm(const Visit& visit, const std::string& token) {
    return IsLive(visit, token) ? FormPage(kStatusOk, "Choose a new password.", token) : ExpiredPage();
}

WireReply SubmitRecoveryForm(const Visit& visit, const std::string& token, const std::string& password) {
    // Turns away a dead token before the slow hash, and keeps unknown text out of the form, which
    // does not escape it.
    if (!IsLive(visit, token)) return ExpiredPage();
    try {
        RequirePassword(password);
    } catch (const Refusal& refusal) {
        // The link is still unused here, so the player can try again with the same token.
        return FormPage(400, refusal.what(), token);
    }
    const std::string hash = HashPassword(password, visit.options.passwordCost);
    if (!visit.db.Transact([&] { return ReplacePassword(visit, token, hash); })) return ExpiredPage();
    return Page(kStatusOk, "Your password has been changed. You can now log in with it.");
}

}  // namespace tarnwick::server
