#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "backend/Error.h"

namespace tarnwick::server {

using backend::ErrorCode;

// Ends a request with an error reply, and undoes whatever it has changed.
struct Refusal : std::runtime_error {
    Refusal(ErrorCode code, std::string_view message) : std::runtime_error(std::string(message)), code(code) {}

    ErrorCode code;
};

inline void Require(bool holds, ErrorCode code, std::string_view message) {
    if (!holds) throw Refusal(code, message);
}

inline void RequireValid(bool holds, std::string_view message) { Require(holds, ErrorCode::InvalidParams, message); }
inline void RequireRight(bool holds, std::string_view message) { Require(holds, ErrorCode::NotAuthorized, message); }

// One line of at most that many characters that is not blank. `what` opens the message: "The guild's name".
void RequireName(std::string_view text, size_t longest, std::string_view what);

// Any text of at most that many characters, line breaks allowed.
void RequireText(std::string_view text, size_t longest, std::string_view what);

}  // namespace tarnwick::server
