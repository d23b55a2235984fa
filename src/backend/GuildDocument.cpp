/*
 * Words the chat lines for joining, in green, and leaving, in red, with the default account as
 * sender and the caller's timestamp left unchanged.
 */
#include "backend/GuildDocument.h"

namespace tarnwick::backend {

GuildChatMessage JoinLine(const std::string& username, std::string timestamp) {
    return {kDefaultAccountMasterId, "<color=#00FF00>" + username + " has joined the guild.</color>",
            std::move(timestamp)};
}

GuildChatMessage LeaveLine(const std::string& username, std::string timestamp) {
    return {kDefaultAccountMasterId, "<color=#FF0000>" + username + " has left the guild.</color>",
            std::move(timestamp)};
}

}  // namespace tarnwick::backend
