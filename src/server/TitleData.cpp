#include "server/TitleData.h"

#include "base/Json.h"
#include "server/accounts/Sessions.h"

namespace tarnwick::server {

void WriteCloudVariables(Database& db, const std::string& json) {
    RequireValid(TryFromJson<std::map<std::string, RawJson>>(json).has_value(),
                 "CloudVariables must be a JSON object.");
    db.Run("REPLACE INTO title_data VALUES (?, ?)", kCloudVariablesKey, json);
}

std::vector<TitleNewsItem> AllNews(Database& db) {
    std::vector<TitleNewsItem> news;
    for (const auto& row : db.All<std::tuple<std::string, std::string, std::string, DateTime>>(
             "SELECT id, title, body, posted_at FROM news ORDER BY posted_at DESC, number DESC")) {
        news.push_back(std::make_from_tuple<TitleNewsItem>(row));
    }
    return news;
}

GetTitleDataResult Serve(const Call& call, const GetTitleDataRequest&) {
    GetTitleDataResult result;
    for (const auto& [key, value] :
         call.db.All<std::tuple<std::string, std::string>>("SELECT key, value FROM title_data")) {
        result.Data[key] = value;
    }
    return result;
}

// The game forgets that a mail was read once a reply lacks it, and would grant it again if it came back. So no item
// is ever crowded out by newer ones.
GetTitleNewsResult Serve(const Call& call, const GetTitleNewsRequest&) { return {AllNews(call.db)}; }

// An expired ticket will do: a game that wakes from a long sleep needs the time to know that it must log in again.
GetTimeResult Serve(const Visit& visit, const GetTimeRequest&) {
    visit.db.Transact([&] { RequireKnownTicket(visit.db, visit.ticket); });
    return {visit.now};
}

}  // namespace tarnwick::server
