#pragma once

// The arithmetic of hits and drops, with the dice left to the caller. Percentages are taken in single precision, which
// decides how results next to a whole or a half come out.
namespace tarnwick::CombatRules {

double HeroDamage(int roll, bool hitsWeakness, bool critical, double talentRank);
int LeechHeal(double damage, float leechPercent);
// What is left of a hit after the defence; never negative.
int DamageTaken(double rawAmount, int defence);

// In percent, at most 100.
float DropChance(float chance, float scavengingPercent, double talentRank);
double DropAmount(float roll, int booster, float lootingPercent, double talentRank);

}  // namespace tarnwick::CombatRules
