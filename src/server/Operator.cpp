/*
 * Runs the operator's changes and look-ups as single database transactions, and builds the JSON
 * body of a mail. Where a member takes a master id, it finds the account inside the transaction
 * that uses it, so both see one state of the database. A failed check throws out of the
 * transaction and undoes it. MailBody touches no database; its text can be handed to PostNews as
 * the body.
 */
#include "server/Operator.h"

#include <cmath>
#include <limits>

#include "base/Json.h"
#include "server/Currencies.h"
#include "server/TitleData.h"
#include "server/UserData.h"
#include "server/accounts/Accounts.h"
#include "server/accounts/Logins.h"
#include "server/store/Schema.h"

namespace tarnwick::server {
namespace {

constexpr size_t kLongestNewsTitle = 100;

struct Mail {
    std::string message;
    StringFloatDictionary contents;
    JSON_FIELDS(message, contents)
};

}  // namespace

void Operator::SetCloudVariables(const std::string& json) {
    db.Transact([&] { WriteCloudVariables(db, json); });
}

std::string Operator::PostNews(const std::string& title, const std::string& body) {
    RequireName(title, kLongestNewsTitle, "The title");
    return db.Transact([&] {
        // The public id is derived from the number that the insert assigns, so the row is written
        // first and given its id second. One transaction holds both steps, so others never see a
        // news item without its id.
        const auto number =
            db.Get<int64_t>("INSERT INTO news (title, body, posted_at) VALUES (?, ?, ?) RETURNING number", title, body,
                            options.clock());
        const std::string id = PublicId(IdKind::News, number);
        db.Run("UPDATE news SET id = ? WHERE number = ?", id, number);
        return id;
    });
}

void Operator::RemoveNews(const std::string& newsId) {
    db.Transact([&] {
        RequireValid(db.Run("DELETE FROM news WHERE id = ?", newsId) > 0, "There is no news item with that id.");
    });
}

std::vector<TitleNewsItem> Operator::ListNews() {
    return db.Transact([&] { return AllNews(db); });
}

int Operator::GrantCurrency(const std::string& playerId, const std::string& currency, int amount) {
    return db.Transact([&] {
        const int64_t account = AccountByMasterId(db, playerId).number;
        // Comes before Balance is read, so that the sum starts from the recharged amount.
        RechargeEnergy(db, account, options.clock());
        // Added in 64 bits, where two ints cannot overflow: 2147483647 + 1 gives 2147483648, which
        // the next line refuses before the cast could change it.
        const int64_t sum = int64_t{Balance(db, account, currency)} + amount;
        RequireValid(std::abs(sum) <= std::numeric_limits<int>::max(), "The balance would overflow.");
        SetBalance(db, account, currency, static_cast<int>(sum));
        return static_cast<int>(sum);
    });
}

void Operator::SetBanned(const std::string& playerId, bool banned) {
    db.Transact([&] {
        db.Run("UPDATE accounts SET banned = ? WHERE number = ?", banned, AccountByMasterId(db, playerId).number);
    });
}

std::vector<Operator::PlayerSummary> Operator::FindPlayers(const std::string& text) {
    const auto rows = db.Transact([&] {
        // The left side of IN sets the collation for the whole list, so one NOCASE covers all five
        // columns; it folds ASCII letters only. The four selected columns must stay in the order
        // of PlayerSummary's fields, which make_from_tuple fills by position.
        return db.All<std::tuple<std::string, std::string, std::string, std::string>>(
            R"(SELECT master_id, display_name, username, coalesce(contact_email, email) FROM accounts
               WHERE ? COLLATE NOCASE IN (master_id, display_name, username, email, contact_email) ORDER BY number)",
            text);
    });
    std::vector<PlayerSummary> players;
    for (const auto& row : rows) players.push_back(std::make_from_tuple<PlayerSummary>(row));
    return players;
}

std::string Operator::FindOrCreateGuest(const std::string& deviceId) {
    return db.Transact([&] { return GuestAccount(db, deviceId, true, options.clock()).masterId; });
}

void Operator::StoreUserData(const std::string& playerId, const std::string& key, const std::string& value) {
    db.Transact([&] { WriteUserData(db, AccountByMasterId(db, playerId), key, value, true); });
}

std::optional<std::string> Operator::StoredUserData(const std::string& playerId, const std::string& key) {
    return db.Transact([&] { return ReadUserData(db, AccountByMasterId(db, playerId), key); });
}

std::string MailBody(const std::string& message, const std::vector<std::pair<std::string, float>>& attachments) {
    Mail mail{message};
    for (const auto& [itemId, amount] : attachments) {
        // NaN fails the first test and infinity the second. Amounts for a repeated item add up: 2
        // and 3 of one id are stored as 5.
        RequireValid(amount > 0 && std::isfinite(amount), "An attachment's amount must be above 0.");
        mail.contents[itemId] += amount;
    }
    return ToJson(mail);
}

}  // namespace tarnwick::server
