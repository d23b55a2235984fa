/*
 * Pure arithmetic for hits, healing and drops: each result depends on the arguments alone, so
 * callers roll first and pass the roll in.
 */
#include "game/activities/combat/CombatRules.h"

#include <algorithm>
#include <cmath>

#include "base/Numbers.h"
#include "game/core/content/Talent.h"

namespace tarnwick::CombatRules {
namespace {

constexpr float kPercent = 0.01f;
constexpr double kWeaknessFactor = 3;
constexpr double kCriticalFactor = 2;

}  // namespace

// At talent rank 0, a roll of 10 that is critical and hits a weakness gives 2 * (10 * 3) = 60.
double HeroDamage(int roll, bool hitsWeakness, bool critical, double talentRank) {
    const double base = roll * (hitsWeakness ? kWeaknessFactor : 1);
    return RoundToEven((critical ? kCriticalFactor : 1) * (base + base * talentRank * Talent::kSharePerRank));
}

int LeechHeal(double damage, float leechPercent) { return RoundToInt(damage * leechPercent * kPercent); }

// A defence of 25 turns 200 into 150; above 100 the sum would go negative, hence the floor of 0.
int DamageTaken(double rawAmount, int defence) {
    const float share = static_cast<float>(defence) * -kPercent;
    return std::max(0, SaturateToInt(rawAmount + share * rawAmount));
}

float DropChance(float chance, float scavengingPercent, double talentRank) {
    const auto fromTalent = static_cast<float>(talentRank * chance * Talent::kSharePerRank);
    return std::min(100.f, chance + chance * scavengingPercent * kPercent + fromTalent);
}

// Both bonuses come from the bare roll, not the boosted one: roll 4, booster 2 and 50% looting
// give 8 + 2 = 10 at rank 0.
double DropAmount(float roll, int booster, float lootingPercent, double talentRank) {
    const double fromEnchant = RoundToEven(roll * lootingPercent * kPercent);
    const double fromTalent = RoundToEven(talentRank * roll * Talent::kSharePerRank);
    return std::floor(roll * static_cast<float>(booster) + fromEnchant + fromTalent);
}

}  // namespace tarnwick::CombatRules
