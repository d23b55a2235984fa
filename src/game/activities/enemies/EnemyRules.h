#pragma once

#include <vector>

#include "game/core/content/EnemyGroup.h"

// What the tier of a difficulty makes of a group's enemies: their strength and what they drop.
namespace tarnwick::EnemyRules {

double MaxHp(const EnemyGroup& group, int difficulty);
int Attack(const EnemyGroup& group, int difficulty);
int Accuracy(int attack);
double Xp(const EnemyGroup& group, int difficulty);

// The hand-made rows, and then a row for each item that drops by rule.
std::vector<PooledItem> DropTable(const EnemyGroup& group, int difficulty);
int HighestItemTier();

}  // namespace tarnwick::EnemyRules
