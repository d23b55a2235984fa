/*
 * Compares spent points with the threshold; price and maxRank play no part.
 */
#include "game/core/content/GuildTalent.h"

#include "game/social/guild/GuildManager.h"

namespace tarnwick {

bool GuildTalent::CanPurchase() const { return GuildManager::instance->GetSpentTalentPoints() >= requiredPoints; }

}  // namespace tarnwick
