/*
 * Turns experience into levels and back, and works out level-based costs and thresholds. Each
 * level lookup takes a root of the experience and rounds down, undoing the power that its
 * requirement function raises. Most functions depend on their arguments alone, but the skill level
 * is capped by GameSettings and the tool cost asks PlayerManager for a discount.
 */
#include "game/core/content/Formulas.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/Numbers.h"
#include "game/core/content/GameSettings.h"
#include "game/core/content/Talent.h"
#include "game/core/player/PlayerManager.h"

namespace tarnwick::Formulas {

namespace {

// In single precision each root lies just above its exact fraction, so the exact experience of a level yields that
// level. Double precision would often give the one below.
constexpr float kCubeRoot = 1.0f / 3;
constexpr float kFifthRoot = 1.0f / 5;
constexpr float kSeventhRoot = 1.0f / 7;

constexpr float kSecondsSavedPerToolLevel = 0.01f;
constexpr int kGuildBossHpPerLevel = 100000;
constexpr int kCapeCount = 5;
// Totals, not steps, in ascending order. The index is the current rank, so the entry is what the
// next rank needs.
constexpr std::array<double, 5> kMedalsForRank = {10, 100, 300, 600, 1000};

// A negative value would give NaN here, so callers deal with low experience first.
double Root(double value, float exponent) { return std::floor(std::pow(value, static_cast<double>(exponent))); }

// 1³ + 2³ + ... + n³ in closed form: for n = 3, (3 * 4 / 2)² = 36.
double SumOfCubes(double n) { return std::pow(n * (n + 1) * 0.5, 2); }

}  // namespace

double GetXpRequiredForSkillLevel(double level) { return 10 * std::pow(level, 3); }

// Level 2 takes 80, so anything less is level 1 and never reaches the root. 270 gives the cube
// root of 27, level 3.
double GetSkillLevelFromXp(double xp) {
    if (xp < GetXpRequiredForSkillLevel(2)) return 1;
    return std::min(Root(xp / 10, kCubeRoot), GameSettings::Get().maxSkillLevel);
}

double GetXpRequiredForPlayerLevel(double currentLevel) {
    return currentLevel <= 0 ? 100 : std::pow(currentLevel + 1, 7);
}

// The root is one above the level, matching the + 1 in the requirement: 128 is 2 to the 7th, so
// level 1.
double GetPlayerLevel(double xp) { return xp <= 0 ? 0 : Root(xp, kSeventhRoot) - 1; }

double GetXpRequiredForGuildLevel(double currentLevel) { return currentLevel <= 1 ? 0 : std::pow(currentLevel, 5); }

int GetGuildLevel(double xp) { return xp <= 0 ? 1 : SaturateToInt(Root(xp, kFifthRoot)); }

double GetGuildBossHp(int level) { return SaturatingMultiply(level, kGuildBossHpPerLevel); }

// Each difficulty counts as five more tiers, and each tier doubles the level: tier 3 at difficulty
// 1 is tier 8, so 10 * 2^7 = 1280.
double GetStageLevelRequirement(int stageTier, int stageDifficulty) {
    const int tier = stageTier + 5 * stageDifficulty;
    return tier < 2 ? 1 : std::ldexp(10, tier - 1);
}

// Cape n takes n of each shard, and the count covers all the capes before it as well.
int GetCapeShardPersistentCount(int cape) { return cape >= 1 && cape <= kCapeCount ? cape * (cape + 1) / 2 : 0; }

// Level n costs n cubed, so the difference of two sums covers the levels gained: from 2 by 2 it is
// 100 - 9 = 91, which is 27 + 64. The discount is rounded before it is taken off.
double GetCostToUpgradeTool(double currentLevel, double amount) {
    const double cost = SumOfCubes(currentLevel + amount) - SumOfCubes(currentLevel);
    return cost - RoundToEven(PlayerManager::instance->GetTalentBonus(Talent::ToolDiscount, cost));
}

double GetToolTimerReduction(double level) { return level * kSecondsSavedPerToolLevel; }

double GetToolLevelToUnlockAuto(double itemLevel) { return itemLevel == 1 ? 10 : itemLevel; }

// 0 means there is no next rank, as at rank 5.
double GetPetMedalsToUpgrade(int currentRank) {
    return currentRank >= 0 && currentRank < std::ssize(kMedalsForRank) ? kMedalsForRank[currentRank] : 0;
}

// Counts the totals reached, so 300 medals make rank 3.
int GetPetRank(double medals) {
    return static_cast<int>(std::ranges::count_if(kMedalsForRank, [&](double needed) { return medals >= needed; }));
}

int GetPearlLevelBoost(int level) { return SaturatingAdd(level, 1); }

}  // namespace tarnwick::Formulas
