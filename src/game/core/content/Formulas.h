#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/Color.h"

// The game's level curves and cost rules, and the rich text with which screens colour their numbers.
namespace tarnwick::Formulas {

// None matches no month.
enum class Month {
    None,
    January,
    February,
    March,
    April,
    May,
    June,
    July,
    August,
    September,
    October,
    November,
    December
};

// Levels and experience
double GetXpRequiredForSkillLevel(double level);
double GetSkillLevelFromXp(double xp);
double GetXpRequiredForPlayerLevel(double currentLevel);
double GetPlayerLevel(double xp);
double GetXpRequiredForGuildLevel(double currentLevel);
int GetGuildLevel(double xp);
double GetGuildBossHp(int level);
double GetStageLevelRequirement(int stageTier, int stageDifficulty);

// Costs and thresholds
int GetCapeShardPersistentCount(int cape);
double GetCostToUpgradeTool(double currentLevel, double amount);
double GetToolTimerReduction(double level);
double GetToolLevelToUnlockAuto(double itemLevel);
double GetPetMedalsToUpgrade(int currentRank);
int GetPetRank(double medals);
int GetPearlLevelBoost(int level);

// Rich text. RYG and RWG are red below zero, yellow or white at zero and green above.
std::string GetStatColoredText(double value, std::string_view before = "", std::string_view after = "");
std::string GetColoredTextRYG(std::string_view text, double value);
std::string GetColoredTextRWG(std::string_view text, double value);
std::string GetColoredTextSuccessChance(std::string_view text, double percent);
std::string GetColoredTextGreen(std::string_view text);
std::string GetColoredTextRed(std::string_view text);
std::string GetColoredText(std::string_view text, Color color);

// A stored UTC date text in the device's time zone, in a format such as "M/dd/yyyy h:mm tt"; empty when unreadable.
std::string UtcToLocalTime(std::string_view utcTime, std::string_view format);

}  // namespace tarnwick::Formulas
