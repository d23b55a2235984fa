#pragma once

#include <optional>

#include "backend/UserData.h"
#include "game/core/player/Player.h"

namespace tarnwick {

// Another player's save, with its names and figures cut down to what a screen can show. Nothing when there is no save,
// or none that can be read.
std::optional<Player> ReadPublicRecord(const backend::GetUserDataResult& stored);

}  // namespace tarnwick
