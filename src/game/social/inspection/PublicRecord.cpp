/*
 * Reads a player's save out of the stored data and trims it for display: the two names become one
 * line each, and the listed figures are held between 0 and 999e36. The other fields pass through
 * as they were read.
 */
#include "game/social/inspection/PublicRecord.h"

#include <algorithm>

#include "base/Strings.h"

namespace tarnwick {
namespace {

constexpr int kLongestName = 32;
// The last figure that has a short form.
constexpr double kLargestFigure = 999e36;

constexpr double Player::*kShownFigures[] = {&Player::playerLevel,     &Player::totalLevel,
                                             &Player::prestiges,       &Player::prestigePearls,
                                             &Player::guildBossFights, &Player::guildBossFightsWeekly};

// Counts whole characters and not bytes, so that the cut does not split a multi-byte one. Line
// breaks and other control bytes below the space then become spaces.
void CutToOneLine(std::string& name) {
    size_t end = 0;
    for (int count = 0; count < kLongestName && end < name.size(); ++count) NextCharacter(name, end);
    name.resize(end);
    std::ranges::replace_if(
        name, [](unsigned char byte) { return byte < ' '; }, ' ');
}

}  // namespace

std::optional<Player> ReadPublicRecord(const backend::GetUserDataResult& stored) {
    const std::string* document = stored.Find(backend::kSaveDataKey);
    std::optional<Player> record = document ? ReadPlayer(*document) : std::nullopt;
    if (!record) return std::nullopt;

    Player& player = *record;
    CutToOneLine(player.username);
    CutToOneLine(player.guild);
    // A figure of -5 becomes 0, and 1e50 becomes 999e36.
    for (const auto figure : kShownFigures) player.*figure = std::clamp(player.*figure, 0.0, kLargestFigure);
    return record;
}

}  // namespace tarnwick
