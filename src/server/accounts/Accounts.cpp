/*
 * Looks up, creates, changes and deletes rows of the accounts table, and answers the requests
 * about them. The look-ups by a public id first find the internal number and then share one
 * loader, so they all fill an Account the same way. No function here opens a transaction itself,
 * so a caller that combines several steps must wrap them in one.
 */
#include "server/accounts/Accounts.h"

#include <algorithm>

#include "base/Strings.h"
#include "server/guilds/Membership.h"
#include "server/store/Schema.h"

namespace tarnwick::server {
namespace {

constexpr size_t kLongestEmail = 254;

std::optional<std::string> UnlessEmpty(const std::string& text) {
    return text.empty() ? std::nullopt : std::optional(text);
}

// Everyone gets the ids and the display name. The user name and the e-mail address are added only
// when the account is the caller's own, whether it was asked for by the empty id or by the
// caller's master id.
UserAccountInfo Describe(const Call& call, const std::string& masterId) {
    const Account account = AccountByMasterId(call, masterId);
    UserAccountInfo info{.PlayFabId = account.masterId,
                         .TitleInfo = {UnlessEmpty(account.displayName), TitlePlayerKey(account.titleId)}};
    if (account.number != call.caller.number) return info;

    const auto [username, email] = call.db.Get<std::tuple<std::string, std::string>>(
        "SELECT username, email FROM accounts WHERE number = ?", account.number);
    info.Username = UnlessEmpty(username);
    info.PrivateInfo.Email = UnlessEmpty(email);
    return info;
}

}  // namespace

Account CreateAccount(Database& db, DateTime now) {
    const auto number = db.Get<int64_t>("INSERT INTO accounts (energy_counted_at) VALUES (?) RETURNING number", now);
    // Both public ids are derived from the number that the insert hands out, so the row must exist
    // before they can be written to it.
    const Account account{number, PublicId(IdKind::Master, number), PublicId(IdKind::Title, number)};
    db.Run("UPDATE accounts SET master_id = ?, title_id = ? WHERE number = ?", account.masterId, account.titleId,
           number);
    return account;
}

void DeleteAccount(Database& db, const Account& account) {
    // The guild is handed on while the player's row still exists.
    HandOnGuildOf(db, account);
    db.Run("DELETE FROM accounts WHERE number = ?", account.number);
}

// Turns no missing row into a refusal of its own, so pass a number that was just read in the same
// transaction.
Account AccountByNumber(Database& db, int64_t number) {
    const auto [masterId, titleId, displayName] = db.Get<std::tuple<std::string, std::string, std::string>>(
        "SELECT master_id, title_id, display_name FROM accounts WHERE number = ?", number);
    return {number, masterId, titleId, displayName};
}

Account AccountByMasterId(Database& db, const std::string& masterId) {
    const auto number = db.Find<int64_t>("SELECT number FROM accounts WHERE master_id = ?", masterId);
    Require(number.has_value(), ErrorCode::AccountNotFound, "There is no player with that id.");
    return AccountByNumber(db, *number);
}

Account AccountByMasterId(const Call& call, const std::string& masterId) {
    return masterId.empty() ? call.caller : AccountByMasterId(call.db, masterId);
}

Account AccountByEntity(Database& db, const EntityKey& entity) {
    const auto number = db.Find<int64_t>("SELECT number FROM accounts WHERE title_id = ?", entity.Id);
    Require(number.has_value(), ErrorCode::ProfileDoesNotExist, "There is no player with that id.");
    return AccountByNumber(db, *number);
}

void RequireEmail(const std::string& address) {
    // An address goes into a mail's header, where these would name further recipients.
    const auto isUnsafe = [](unsigned char byte) {
        return byte <= ' ' || Contains(std::string_view("\"(),:;<>[\\]\x7F"), byte);
    };
    // Exactly one @ with something on both sides: "a@b" passes, "a@b@c" has three parts and is
    // refused. The length is counted in bytes.
    const auto halves = Split(address, '@');
    Require(address.size() <= kLongestEmail && halves.size() == 2 && !halves[0].empty() && !halves[1].empty() &&
                std::ranges::none_of(address, isUnsafe),
            ErrorCode::InvalidEmailAddress, "That is not an e-mail address.");
}

// Display names need not be unique: every guest starts as "Player".
void RequireDisplayName(const std::string& name) { RequireName(name, kLongestDisplayName, "The display name"); }

void SetDisplayName(Database& db, const Account& account, const std::string& name) {
    RequireDisplayName(name);
    db.Run("UPDATE accounts SET display_name = ? WHERE number = ?", name, account.number);
}

GetAccountInfoResult Serve(const Call& call, const GetAccountInfoRequest& request) {
    return {Describe(call, request.PlayFabId)};
}

GetPlayerCombinedInfoResult Serve(const Call& call, const GetPlayerCombinedInfoRequest& request) {
    // Without the flag nothing is looked up, so even an unknown id gets an empty reply and no
    // refusal.
    if (!request.InfoRequestParameters.GetUserAccountInfo) return {};
    return {{Describe(call, request.PlayFabId)}};
}

EmptyResult Serve(const Call& call, const UpdateUserTitleDisplayNameRequest& request) {
    SetDisplayName(call.db, call.caller, request.DisplayName);
    return {};
}

EmptyResult Serve(const Call& call, const AddOrUpdateContactEmailRequest& request) {
    RequireEmail(request.EmailAddress);
    // This column is separate from the email that password recovery searches, so changing it does
    // not move where recovery mails go.
    call.db.Run("UPDATE accounts SET contact_email = ? WHERE number = ?", request.EmailAddress, call.caller.number);
    return {};
}

}  // namespace tarnwick::server
