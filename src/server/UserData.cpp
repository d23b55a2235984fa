#include "server/UserData.h"

#include <fmt/core.h>

#include "base/Json.h"
#include "base/Strings.h"
#include "server/Reading.h"
#include "server/accounts/Accounts.h"

namespace tarnwick::server {
namespace {

constexpr size_t kLongestKey = 64;
constexpr int kKeysPerAccount = 32;
// A late player's save is some 24 kB, and one with all there is to have a few times that.
constexpr size_t kLargestValue = 128 << 10;
// The save and its backup at their largest: what one player can make the disk hold, whatever the keys.
constexpr size_t kMostBytesPerAccount = 256 << 10;
// A save as large as a key holds, written as the game writes one, has some 13,000 values.
constexpr size_t kMostSaveValues = 40'000;

struct SavedLevel {
    double playerLevel = 0;
    JSON_FIELDS(playerLevel)
};

// Where the JSON string that opens at `start` has its closing quote, or the end of the text.
size_t ClosingQuote(std::string_view text, size_t start) {
    size_t position = start + 1;
    while (position < text.size() && text[position] != '"') position += text[position] == '\\' ? 2 : 1;
    return std::min(position, text.size());
}

// Works on the text, so that every other byte is served as it was stored and even a damaged save gives nothing away.
std::string WithoutEmail(std::string_view save) {
    std::string result;
    size_t copied = 0;
    size_t afterEmailKey = save.npos;
    for (size_t open = save.find('"'); open != save.npos;) {
        const size_t close = ClosingQuote(save, open);
        if (afterEmailKey != save.npos && Trim(save.substr(afterEmailKey, open - afterEmailKey)) == ":") {
            result += save.substr(copied, open + 1 - copied);
            copied = close;
        }
        afterEmailKey = save.substr(open + 1, close - open - 1) == "email" ? close + 1 : save.npos;
        open = save.find('"', close + 1);
    }
    return result += save.substr(copied);
}

}  // namespace

void WriteUserData(Database& db, const Account& account, const std::string& key, const std::string& value,
                   bool isPublic) {
    RequireName(key, kLongestKey, "The key");
    RequireValid(value.size() <= kLargestValue,
                 fmt::format("The value of \"{}\" is {} bytes, over the {} KiB that a key holds.", key, value.size(),
                             kLargestValue >> 10));
    if (db.Run("UPDATE user_data SET public = ?, value = ? WHERE account = ? AND key = ?", isPublic, value,
               account.number, key))
        return;
    RequireValid(db.Get<int>("SELECT count(*) FROM user_data WHERE account = ?", account.number) < kKeysPerAccount,
                 fmt::format("The account already holds the {} keys that it may have.", kKeysPerAccount));
    db.Run("INSERT INTO user_data VALUES (?, ?, ?, ?)", account.number, key, isPublic, value);
}

// After the writes of one request, inside its transaction, so that an update that goes over is refused whole.
void RequireDataWithinBounds(Database& db, const Account& account) {
    const auto bytes = db.Get<int64_t>(
        "SELECT coalesce(sum(length(CAST(value AS BLOB))), 0) FROM user_data WHERE account = ?", account.number);
    RequireValid(bytes <= static_cast<int64_t>(kMostBytesPerAccount),
                 fmt::format("The account's data would be {} bytes, over the {} KiB that an account holds.", bytes,
                             kMostBytesPerAccount >> 10));
}

std::optional<std::string> ReadUserData(Database& db, const Account& account, const std::string& key) {
    return db.Find<std::string>("SELECT value FROM user_data WHERE account = ? AND key = ?", account.number, key);
}

double HeroLevel(Database& db, const Account& account) {
    const std::string save = ReadUserData(db, account, kSaveDataKey).value_or("{}");
    // Whatever a player stored is read only as far as a real save goes.
    if (!HasFewJsonValues(save, kMostSaveValues)) return 0;
    return TryFromJson<SavedLevel>(save).value_or(SavedLevel{}).playerLevel;
}

EmptyResult Serve(const Call& call, const UpdateUserDataRequest& request) {
    const bool isPublic = request.Permission == kPublicPermission;
    RequireValid(isPublic || request.Permission == kPrivatePermission, "The permission is Public or Private.");
    RequireValid(!request.Data.empty(), "There is nothing to store.");
    for (const auto& [key, value] : request.Data) WriteUserData(call.db, call.caller, key, value, isPublic);
    RequireDataWithinBounds(call.db, call.caller);
    return {};
}

GetUserDataResult Serve(const Call& call, const GetUserDataRequest& request) {
    const Account owner = AccountByMasterId(call, request.PlayFabId);
    const bool isOwn = owner.number == call.caller.number;
    GetUserDataResult result;
    for (const auto& [key, value] : call.db.All<std::tuple<std::string, std::string>>(
             "SELECT key, value FROM user_data WHERE account = ? AND (public OR ?)", owner.number, isOwn)) {
        const bool holdsEmail = key == kSaveDataKey || key == kBackupKey;
        result.Data[key].Value = holdsEmail && !isOwn ? WithoutEmail(value) : value;
    }
    return result;
}

}  // namespace tarnwick::server
