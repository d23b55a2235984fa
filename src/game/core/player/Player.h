#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Record.h"
#include "base/SerializedDictionary.h"

namespace tarnwick {

// The whole saved state of one player. The field names are the document's member names, so renaming one loses data.
// Ids are the content tables' ids, "" meaning none; dates are the game clock's text.
struct Player {
    static constexpr int kBaseHp = 1000;
    static constexpr int kNoPart = -1;
    // The mission slots that every record owns; more are bought.
    static constexpr int kInitialMissions = 5;

    // Identity and login state
    std::string username = "Player";
    std::string email;
    std::string guild;
    bool online = false;
    std::string saveTime;
    std::string backupTime;
    std::string appVersion;
    std::string deviceId;
    int maintenanceLevel = 0;

    // Flags and choices
    bool introductionFinished = false;
    bool reviewedGame = false;
    bool upgradeBaseItems = false;
    int lastUsedCombatStyle = 0;
    int keepResourcesAmount = 0;
    int keepGearAmount = 0;
    int capePursuing = 0;
    std::string quickSlotFood;
    std::string activeWeather;

    // Hit points, spent in the order shield, temporary, current
    int currentHp = kBaseHp;
    int maxHp = kBaseHp;
    int tempHp = 0;
    int shieldHp = 0;

    // Combat statistics: derived from the gear and never saved. The raw ones leave out the enchants.
    int meleeAttack = 0;
    int rawMeleeAttack = 0;
    int meleeAccuracy = 0;
    int rawMeleeAccuracy = 0;
    int rangeAttack = 0;
    int rawRangeAttack = 0;
    int rangeAccuracy = 0;
    int rawRangeAccuracy = 0;
    int magicAttack = 0;
    int rawMagicAttack = 0;
    int magicAccuracy = 0;
    int rawMagicAccuracy = 0;
    double criticalChance = 0;
    int defence = 0;

    // Experience
    double playerXp = 0;
    double woodcuttingXp = 0;
    double fishingXp = 0;
    double miningXp = 0;
    double farmingXp = 0;
    double cookingXp = 0;
    double smithingXp = 0;
    double fletchingXp = 0;
    double craftingXp = 0;
    double slayerXp = 0;

    // Levels: derived from the experience, and saved so that other players can read them
    double playerLevel = 0;
    double woodcuttingLevel = 0;
    double fishingLevel = 0;
    double miningLevel = 0;
    double farmingLevel = 0;
    double cookingLevel = 0;
    double smithingLevel = 0;
    double fletchingLevel = 0;
    double craftingLevel = 0;
    double slayerLevel = 0;

    // Highest levels, raised by a prestige
    double highestTotalLevel = 1;
    double highestWoodcuttingLevel = 0;
    double highestFishingLevel = 0;
    double highestMiningLevel = 0;
    double highestFarmingLevel = 0;
    double highestCookingLevel = 0;
    double highestSmithingLevel = 0;
    double highestFletchingLevel = 0;
    double highestCraftingLevel = 0;
    double highestSlayerLevel = 0;

    // Appearance
    bool createdCharacter = false;
    int gender = 0;
    int skin = 0;
    int eyes = 0;
    int hairStyle = 0;
    int hairColor = 0;
    int pantsColor = 0;
    int shirtColor = 0;
    int shoesColor = 0;
    int outfit = kNoPart;
    int hat = kNoPart;
    std::vector<std::string> unlockedOutfits;
    std::vector<std::string> unlockedHats;
    int usernameChanges = 1;

    // Equipment. A worn piece is not in the inventory.
    std::string meleeArmor;
    std::string meleeArmorTwo;
    std::string meleeWeapon;
    std::string rangeArmor;
    std::string rangeArmorTwo;
    std::string rangeWeapon;
    std::string magicArmor;
    std::string magicArmorTwo;
    std::string magicWeapon;
    std::string cape;
    std::string activePet;

    // The enchant applied to each gear slot
    std::string meleeArmorEnchant;
    std::string meleeArmorTwoEnchant;
    std::string meleeWeaponEnchant;
    std::string rangeArmorEnchant;
    std::string rangeArmorTwoEnchant;
    std::string rangeWeaponEnchant;
    std::string magicArmorEnchant;
    std::string magicArmorTwoEnchant;
    std::string magicWeaponEnchant;

    // Former platinum upgrades, kept for the refund of older records
    int offlineTimerLevel = 1;
    int autoTapperLevel = 0;
    int petAttackSpeedLevel = 0;
    int missionRewardsLevel = 0;

    // Slots owned
    int missionElements = kInitialMissions;
    int loadoutElements = 0;

    // Daily state
    std::string dailyCycle;
    double dailySlayerTicketsPurchased = 0;
    std::vector<std::string> dailyEnchants;
    std::vector<std::string> dailyPetSkins;
    double dailyEventCurrencyEarned = 0;
    int spins = 1;
    int dailySpinsEarned = 0;
    int dailySpinsPurchased = 0;

    // Statistics
    double totalLevel = 0;
    double adsWatched = 0;
    double monstersKilled = 0;
    double bossesKilled = 0;
    double goldAcquired = 0;
    double foodEaten = 0;
    double itemsSold = 0;
    double prestiges = 0;
    double prestigePearls = 0;
    double missionsCompleted = 0;
    SerializedDictionary<int, int> slayerStages;  // difficulty tier → best monster level
    SerializedDictionary<int, int> bossKills;     // difficulty tier → kills

    // Guild
    std::string lastGuildMessageRead;
    double guildBossFights = 0;
    double guildBossFightsWeekly = 0;

    // What a prestige keeps
    int prestigeWeaponLevel = 0;
    int prestigeArmorLevel = 0;
    int prestigeResourceLevel = 0;
    int prestigeMaterialLevel = 0;
    int prestigeFoodLevel = 0;
    int prestigePearlLevel = 0;

    // Missions and pets. Entry i of the three mission lists belongs to slot i.
    std::vector<StringList> missions;
    std::vector<StringList> missionPets;
    std::vector<StringDoubleDictionary> missionRewards;
    std::vector<std::string> petSkins;
    SerializedDictionary<std::string, std::string> appliedPetSkins;  // pet id → skin id

    // Holdings and feature records
    StringDoubleDictionary inventory;
    StringDoubleDictionary persistentItems;  // item id → amount ever gained
    StringDoubleDictionary tools;
    StringDoubleDictionary achievements;
    SerializedDictionary<std::string, std::string> timers;  // element key → end of the running cycle
    StringDoubleDictionary dailyPurchases;
    SerializedDictionary<std::string, int> enchants;
    std::vector<std::string> activeAutos;
    std::vector<std::string> unlockedAutos;
    std::vector<std::string> unlockedElements;
    SerializedDictionary<std::string, int> temporaryElements;
    std::vector<std::string> junkItems;
    std::vector<std::string> favoriteItems;
    std::vector<StringList> challenges;
    std::vector<std::string> readMail;
    SerializedDictionary<std::string, int> talents;
    std::vector<StringList> spinRewards;
    std::vector<StringList> loadouts;
    SerializedDictionary<std::string, int> boosts;  // item id → seconds left
    SerializedDictionary<std::string, int> workers;

    JSON_FIELDS(username, email, guild, online, saveTime, backupTime, appVersion, deviceId, maintenanceLevel,
                introductionFinished, reviewedGame, upgradeBaseItems, lastUsedCombatStyle, keepResourcesAmount,
                keepGearAmount, capePursuing, quickSlotFood, activeWeather, currentHp, maxHp, tempHp, shieldHp,
                playerXp, woodcuttingXp, fishingXp, miningXp, farmingXp, cookingXp, smithingXp, fletchingXp, craftingXp,
                slayerXp, playerLevel, woodcuttingLevel, fishingLevel, miningLevel, farmingLevel, cookingLevel,
                smithingLevel, fletchingLevel, craftingLevel, slayerLevel, highestTotalLevel, highestWoodcuttingLevel,
                highestFishingLevel, highestMiningLevel, highestFarmingLevel, highestCookingLevel, highestSmithingLevel,
                highestFletchingLevel, highestCraftingLevel, highestSlayerLevel, createdCharacter, gender, skin, eyes,
                hairStyle, hairColor, pantsColor, shirtColor, shoesColor, outfit, hat, unlockedOutfits, unlockedHats,
                usernameChanges, meleeArmor, meleeArmorTwo, meleeWeapon, rangeArmor, rangeArmorTwo, rangeWeapon,
                magicArmor, magicArmorTwo, magicWeapon, cape, activePet, meleeArmorEnchant, meleeArmorTwoEnchant,
                meleeWeaponEnchant, rangeArmorEnchant, rangeArmorTwoEnchant, rangeWeaponEnchant, magicArmorEnchant,
                magicArmorTwoEnchant, magicWeaponEnchant, offlineTimerLevel, autoTapperLevel, petAttackSpeedLevel,
                missionRewardsLevel, missionElements, loadoutElements, dailyCycle, dailySlayerTicketsPurchased,
                dailyEnchants, dailyPetSkins, dailyEventCurrencyEarned, spins, dailySpinsEarned, dailySpinsPurchased,
                totalLevel, adsWatched, monstersKilled, bossesKilled, goldAcquired, foodEaten, itemsSold, prestiges,
                prestigePearls, missionsCompleted, slayerStages, bossKills, lastGuildMessageRead, guildBossFights,
                guildBossFightsWeekly, prestigeWeaponLevel, prestigeArmorLevel, prestigeResourceLevel,
                prestigeMaterialLevel, prestigeFoodLevel, prestigePearlLevel, missions, missionPets, missionRewards,
                petSkins, appliedPetSkins, inventory, persistentItems, tools, achievements, timers, dailyPurchases,
                enchants, activeAutos, unlockedAutos, unlockedElements, temporaryElements, junkItems, favoriteItems,
                challenges, readMail, talents, spinRewards, loadouts, boosts, workers)
};

// A field of the record that holds a count which no rule takes below its least: a level, a rank, a counter or an
// amount. In a map, and in a list of maps, each value is such a count. The least is zero for most, but every record
// owns five mission slots, and its offline timer and highest total level start at one and only rise.
struct CountField {
    std::string_view name;
    double least = 0;
};

// The levels that every start derives from the experience, and the hit points' cap, are left out.
inline constexpr CountField kCountFields[] = {
    {"maintenanceLevel"},
    {"currentHp"},
    {"tempHp"},
    {"shieldHp"},
    {"playerXp"},
    {"woodcuttingXp"},
    {"fishingXp"},
    {"miningXp"},
    {"farmingXp"},
    {"cookingXp"},
    {"smithingXp"},
    {"fletchingXp"},
    {"craftingXp"},
    {"slayerXp"},
    {"highestTotalLevel", 1},
    {"highestWoodcuttingLevel"},
    {"highestFishingLevel"},
    {"highestMiningLevel"},
    {"highestFarmingLevel"},
    {"highestCookingLevel"},
    {"highestSmithingLevel"},
    {"highestFletchingLevel"},
    {"highestCraftingLevel"},
    {"highestSlayerLevel"},
    {"usernameChanges"},
    {"offlineTimerLevel", 1},
    {"autoTapperLevel"},
    {"petAttackSpeedLevel"},
    {"missionRewardsLevel"},
    {"missionElements", Player::kInitialMissions},
    {"loadoutElements"},
    {"dailySlayerTicketsPurchased"},
    {"dailyEventCurrencyEarned"},
    {"spins"},
    {"dailySpinsEarned"},
    {"dailySpinsPurchased"},
    {"adsWatched"},
    {"monstersKilled"},
    {"bossesKilled"},
    {"goldAcquired"},
    {"foodEaten"},
    {"itemsSold"},
    {"prestiges"},
    {"missionsCompleted"},
    {"slayerStages"},
    {"bossKills"},
    {"guildBossFights"},
    {"guildBossFightsWeekly"},
    {"prestigeWeaponLevel"},
    {"prestigeArmorLevel"},
    {"prestigeResourceLevel"},
    {"prestigeMaterialLevel"},
    {"prestigeFoodLevel"},
    {"prestigePearlLevel"},
    {"missionRewards"},
    {"inventory"},
    {"persistentItems"},
    {"tools"},
    {"achievements"},
    {"dailyPurchases"},
    {"enchants"},
    {"temporaryElements"},
    {"talents"},
    {"boosts"},
    {"workers"},
};

// Reads each count below its least, which only a damaged save holds, as that least. Nothing else of the record
// changes.
void RepairDamagedCounts(Player& player);

// The document stored at the backend, the same for the live save, the backup and other players' saves.
std::string WritePlayer(const Player& player);

// Nothing when any part of the document cannot be read: play never starts on half a record.
std::optional<Player> ReadPlayer(std::string_view document);
// The same for the player's own save or backup, in which a map that has lost an array would otherwise be read as
// empty, played on, and stored back without what it held. Another player's record on show may keep the empty map.
std::optional<Player> ReadOwnPlayer(std::string_view document);

}  // namespace tarnwick
