#pragma once

#include "backend/TitleData.h"
#include "server/Call.h"

// What is the same for every player: the remote values, the news and the time.
namespace tarnwick::server {

// Refuses what is not a JSON object.
void WriteCloudVariables(Database& db, const std::string& json);

// Newest first.
std::vector<TitleNewsItem> AllNews(Database& db);

GetTitleDataResult Serve(const Call& call, const GetTitleDataRequest& request);
GetTitleNewsResult Serve(const Call& call, const GetTitleNewsRequest& request);
GetTimeResult Serve(const Visit& visit, const GetTimeRequest& request);

}  // namespace tarnwick::server
