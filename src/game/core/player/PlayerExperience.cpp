/*
 * Holds the rules for skill and player experience. Experience leads and the level is worked out
 * from it through Formulas, but the level is stored as well, so GetLevel and the total, highest
 * and lowest figures return what was last written. AddExp and SetLevel keep the two in step for
 * one skill, and UpdateSkillLevels does so for the whole table. AddPlayerXp also pays out and
 * announces the reward for a new player level.
 */
#include <fmt/core.h>

#include <algorithm>

#include "base/Numbers.h"
#include "game/core/content/Formulas.h"
#include "game/core/content/ItemDatabase.h"
#include "game/core/player/PlayerFields.h"
#include "game/core/player/PlayerManager.h"
#include "game/core/startup/GameManager.h"
#include "game/hero/equipment/EquipmentMenu.h"
#include "game/ui/feedback/NotificationBanner.h"

namespace tarnwick {

double PlayerManager::GetExp(Skills skill) const {
    const SkillFields* fields = FieldsOf(skill);
    return fields ? player.*fields->xp : 0;
}

double PlayerManager::GetLevel(Skills skill) const {
    const SkillFields* fields = FieldsOf(skill);
    return fields ? player.*fields->level : 1;
}

double PlayerManager::GetLevelFromExperience(Skills skill) const {
    return Formulas::GetSkillLevelFromXp(GetExp(skill));
}

double PlayerManager::GetHighestSkillLevelReached(Skills skill) const {
    const SkillFields* fields = FieldsOf(skill);
    return fields ? player.*fields->highestLevel : 1;
}

bool PlayerManager::AddExp(Skills skill, double amount) {
    const SkillFields* fields = FieldsOf(skill);
    if (!fields) return false;
    const GameManager& game = *GameManager::instance;
    // Taken from the experience and not from the stored level, so a stale stored level does not
    // pass for a level gained.
    const double oldLevel = GetLevelFromExperience(skill);
    // Refuses only when both limits are reached; with either one short, the gain still goes in.
    if (GetExp(skill) >= game.maxSkillExperience && oldLevel >= game.maxSkillLevel) return false;

    player.*fields->xp += amount;
    player.*fields->level = GetLevelFromExperience(skill);
    return player.*fields->level > oldLevel;
}

void PlayerManager::SetLevel(Skills skill, double level) {
    const SkillFields* fields = FieldsOf(skill);
    if (!fields) return;
    // Here the level leads: it is capped first, so that the experience set below belongs to the
    // capped level.
    player.*fields->level = std::min(level, GameManager::instance->maxSkillLevel);
    player.*fields->xp = Formulas::GetXpRequiredForSkillLevel(player.*fields->level);
}

void PlayerManager::UpdateSkillLevels() {
    for (const SkillFields& fields : kSkillFields) player.*fields.level = GetLevelFromExperience(fields.key);
}

double PlayerManager::GetTotalLevel() const {
    double total = 0;
    for (const SkillFields& fields : kSkillFields) total += player.*fields.level;
    return total;
}

double PlayerManager::GetHighestSkillLevel() const {
    double highest = 1;
    for (const SkillFields& fields : kSkillFields) highest = std::max(highest, player.*fields.level);
    return highest;
}

double PlayerManager::GetLowestSkillLevel() const {
    // The highest level is an upper bound for the search: with levels from 3 to 7 it starts at 7
    // and ends at 3.
    double lowest = GetHighestSkillLevel();
    for (const SkillFields& fields : kSkillFields) lowest = std::min(lowest, player.*fields.level);
    return lowest;
}

void PlayerManager::AddPlayerXp(double amount) {
    const double maxLevel = GameManager::instance->maxPlayerLevel;
    if (!player.introductionFinished || player.playerLevel >= maxLevel) return;

    const double oldLevel = Formulas::GetPlayerLevel(player.playerXp);
    // The cap on experience keeps the level computed next from passing the maximum.
    player.playerXp = std::min(player.playerXp + amount, Formulas::GetXpRequiredForPlayerLevel(maxLevel));
    player.playerLevel = Formulas::GetPlayerLevel(player.playerXp);
    if (player.playerLevel <= oldLevel) return;

    // One prism for each level gained: going from 4 to 7 in one gain adds 3.
    AddItem(*ItemDatabase::instance->talentPrism, player.playerLevel - oldLevel);
    NotificationBanner::instance->ShowBanner(
        fmt::format("You have reached Player level {}!\nYou earned a Talent Prism!", NumberText(player.playerLevel)));
    EquipmentMenu::instance->IndicateNewPrism();
}

}  // namespace tarnwick
