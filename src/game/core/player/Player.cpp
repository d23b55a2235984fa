#include "game/core/player/Player.h"

#include "base/Json.h"

namespace tarnwick {

std::string WritePlayer(const Player& player) { return ToJson(player); }

std::optional<Player> ReadPlayer(std::string_view document) { return TryFromJson<Player>(document); }

std::optional<Player> ReadOwnPlayer(std::string_view document) {
    return TryFromJson<Player>(document, DamagedMaps::Refuse);
}

}  // namespace tarnwick
