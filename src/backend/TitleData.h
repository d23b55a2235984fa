/*
 * Describes three exchanges that only read from the backend. Each request type names its path and
 * its reply type, so code that is given the request type can find both. The requests have no
 * fields, so they cannot ask for a part of the reply.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "backend/Wire.h"
#include "base/DateTime.h"

// What is the same for every player: the remote values, the news and the time.
namespace tarnwick::backend {

inline constexpr const char* kCloudVariablesKey = "CloudVariables";

struct GetTitleDataResult {
    // The values are texts, so any structure inside one has to be parsed separately.
    std::map<std::string, std::string> Data;
    JSON_FIELDS(Data)
};

struct GetTitleDataRequest {
    static constexpr const char* kPath = "/Client/GetTitleData";
    using Reply = GetTitleDataResult;

    JSON_FIELDS()
};

struct TitleNewsItem {
    std::string NewsId;
    std::string Title;
    std::string Body;
    DateTime Timestamp;
    JSON_FIELDS(NewsId, Title, Body, Timestamp)
};

struct GetTitleNewsResult {
    // Newest first.
    std::vector<TitleNewsItem> News;
    JSON_FIELDS(News)
};

struct GetTitleNewsRequest {
    static constexpr const char* kPath = "/Client/GetTitleNews";
    using Reply = GetTitleNewsResult;

    JSON_FIELDS()
};

struct GetTimeResult {
    // Travels as ISO text, which carries milliseconds and nothing finer.
    DateTime Time;
    JSON_FIELDS(Time)
};

struct GetTimeRequest {
    static constexpr const char* kPath = "/Client/GetTime";
    using Reply = GetTimeResult;

    JSON_FIELDS()
};

}  // namespace tarnwick::backend
