#pragma once

#include <optional>
#include <string>

#include "backend/Wire.h"

// Calling the backend's functions by name. Their parameters are in Currencies.h, Statistics.h and GuildDocument.h.
namespace tarnwick::backend {

enum class CloudScriptRevisionOption { Live, Latest, Specific };

struct ExecuteCloudScriptResult {
    std::optional<RawJson> FunctionResult;
    JSON_FIELDS(FunctionResult)
};

// The backend has one revision of its functions, and runs it whichever is selected.
struct ExecuteCloudScriptRequest {
    static constexpr const char* kPath = "/Client/ExecuteCloudScript";
    using Reply = ExecuteCloudScriptResult;

    std::string FunctionName;
    RawJson FunctionParameter;
    std::string RevisionSelection;
    JSON_FIELDS(FunctionName, FunctionParameter, RevisionSelection)
};

ExecuteCloudScriptRequest CloudScriptCall(std::string functionName, std::string parameterJson,
                                          CloudScriptRevisionOption revision = CloudScriptRevisionOption::Live);

inline constexpr const char* kDeletePlayerFunction = "deletePlayer";

struct DeletePlayerParameter {
    std::string PlayFabId;
    JSON_FIELDS(PlayFabId)
};

}  // namespace tarnwick::backend
