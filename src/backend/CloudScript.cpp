/*
 * Builds the request for a cloud function from its name, parameters and revision.
 */
#include "backend/CloudScript.h"

#include <array>

namespace tarnwick::backend {

ExecuteCloudScriptRequest CloudScriptCall(std::string functionName, std::string parameterJson,
                                          CloudScriptRevisionOption revision) {
    // Indexed by the enumerator's value, so the order must match; `at` throws beyond the end.
    static constexpr std::array kRevisionNames = {"Live", "Latest", "Specific"};
    return {std::move(functionName), {std::move(parameterJson)}, kRevisionNames.at(static_cast<size_t>(revision))};
}

}  // namespace tarnwick::backend
