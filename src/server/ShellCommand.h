#pragma once

#include <optional>
#include <string>

namespace tarnwick::server {

// Runs one of the operator's commands with that standard input, and gives what it printed. Nothing when it fails or
// takes more than a few seconds.
std::optional<std::string> RunShellCommand(const std::string& command, const std::string& input);

}  // namespace tarnwick::server
