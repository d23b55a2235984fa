#pragma once

#include "backend/GuildDocument.h"
#include "server/Call.h"

namespace tarnwick::server {

// The guild's cloud function: does what the parameter's keys ask, if the caller has the right to all of it. Gives the
// document as the caller may see it, or nothing for a donation that the guild cannot take.
std::optional<GuildDocument> RunGuildCall(const Call& call, const GuildCall& request);

}  // namespace tarnwick::server
