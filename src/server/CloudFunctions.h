#pragma once

#include "backend/CloudScript.h"
#include "server/Call.h"

namespace tarnwick::server {

// Runs one of the five cloud functions.
ExecuteCloudScriptResult Serve(const Call& call, const ExecuteCloudScriptRequest& request);

}  // namespace tarnwick::server
