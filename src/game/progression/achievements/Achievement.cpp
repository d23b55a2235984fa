/*
 * Builds the achievements from content, then measures and pays them against the player's record.
 * An achievement holds only its definition: claimed levels and statistics are read afresh from
 * PlayerManager on each call. The number of claimed levels doubles as the index of the next step
 * and reward, so 0 to 4 are valid indexes and 5 means that nothing is left.
 */
#include "game/progression/achievements/Achievement.h"

#include <algorithm>

#include "base/Numbers.h"
#include "game/core/content/ItemDatabase.h"
#include "game/core/player/PlayerFields.h"
#include "game/core/player/PlayerManager.h"

namespace tarnwick {
namespace {

// In the order of Achievement::Kind. Keep the two lists in step when a kind is added.
constexpr std::string_view kKindNames[] = {"AcquireGold",  "CompleteMissions", "EatFood",     "EquipGear",
                                           "KillBosses",   "KillMonsters",     "LevelSkills", "LevelTools",
                                           "ObtainPearls", "SellItems"};

// The tier must match exactly, so a better piece breaks the set just as an empty slot does. The
// cape is left out of the test.
bool FullSetEquipped(double tier) {
    return std::ranges::all_of(kSlotFields, [&](const SlotFields& slot) {
        if (slot.key == Item::SlotType::Cape) return true;
        const Item* worn = PlayerManager::instance->GetItemInSlot(slot.key);
        return worn && worn->itemTier == tier;
    });
}

}  // namespace

std::vector<Achievement> Achievement::LoadAll() {
    std::vector<Achievement> all;
    ReadContent("Achievements.toml", "achievement", [&](const ContentEntry& entry) {
        all.push_back({entry.Text("id"), entry.Text("name"), entry.Text("description"),
                       entry.Choice<Kind>("kind", kKindNames), entry.Picture("sprite"),
                       entry.Tint("color", Color::White()), entry.Numbers("steps"), entry.Numbers("rewards")});
        // GetCurrentProgress and Claim index both lists by level without a check of their own, and
        // rely on these sizes.
        if (all.back().progressSteps.size() != kLevels || all.back().rewards.size() != kLevels) {
            entry.Fail("there must be five steps and five rewards");
        }
    });
    return all;
}

int Achievement::GetCurrentLevel() const {
    // The clamp keeps an odd stored number from becoming an index out of range. The result may
    // still be kLevels, which callers must rule out before they use it as an index.
    return std::clamp(SaturateToInt(PlayerManager::instance->GetAchievement(achievementId)), 0, kLevels);
}

double Achievement::GetCurrentProgress(int level) const {
    const PlayerManager& manager = *PlayerManager::instance;
    switch (kind) {
        case Kind::AcquireGold: return manager.player.goldAcquired;
        case Kind::CompleteMissions: return manager.player.missionsCompleted;
        case Kind::EatFood: return manager.player.foodEaten;
        // Gear has no running count, so the result is the step itself or one less. For a step of
        // 3, a full set of tier 3 gives 3 and anything else gives 2.
        case Kind::EquipGear: return progressSteps[level] - (FullSetEquipped(progressSteps[level]) ? 0 : 1);
        case Kind::KillBosses: return manager.player.bossesKilled;
        case Kind::KillMonsters: return manager.player.monstersKilled;
        case Kind::LevelSkills: return manager.GetHighestSkillLevel();
        case Kind::LevelTools: return manager.GetHighestToolLevel();
        case Kind::ObtainPearls: return manager.GetItemCount(*ItemDatabase::instance->prestigePearls);
        case Kind::SellItems: return manager.player.itemsSold;
    }
    return 0;
}

int Achievement::Claim() const {
    const int level = GetCurrentLevel();
    // The level is tested first because at kLevels there is no step to read. One call pays one
    // level, even when the statistic already covers several.
    if (level == kLevels || GetCurrentProgress(level) < progressSteps[level]) return 0;
    PlayerManager::instance->AddItem(*ItemDatabase::instance->platinum, rewards[level]);
    PlayerManager::instance->AddAchievementClaimed(achievementId, level + 1);
    return SaturateToInt(rewards[level]);
}

}  // namespace tarnwick
