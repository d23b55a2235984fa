#pragma once

#include "backend/GuildDocument.h"
#include "server/Call.h"

// A guild's chat.
namespace tarnwick::server {

enum class MembershipChange { Left, Joined };

// Entitles the caller, who has just made this change, to post its line once in the default account's name.
void ExpectAnnouncement(const Call& call, int64_t guild, const Account& member, MembershipChange change);

// Refuses a line that is neither the calling member's own nor an expected announcement.
void AddChatLine(const Call& call, int64_t guild, const GuildChatMessage& line);

// Oldest first.
std::vector<GuildChatMessage> ReadChat(Database& db, int64_t guild);

}  // namespace tarnwick::server
