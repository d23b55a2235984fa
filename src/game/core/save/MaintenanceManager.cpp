/*
 * Walks a table of one-off changes to a player record and applies those above the level stamped in
 * it, in rising order. The first change swaps stored names for ids through the content databases;
 * later ones clear fields, translate the pet, or pay platinum for stages and upgrades. Changes
 * work directly on the live player, so the databases must be loaded first, and InformationPrompt
 * too for the last one, which tells the player what changed.
 */
#include "game/core/save/MaintenanceManager.h"

#include <fmt/core.h>

#include <algorithm>

#include "game/core/content/ItemDatabase.h"
#include "game/core/content/PetDatabase.h"
#include "game/core/content/StageDatabase.h"
#include "game/core/player/PlayerManager.h"
#include "game/progression/achievements/Achievement.h"
#include "game/ui/feedback/Formatter.h"
#include "game/ui/prompts/InformationPrompt.h"

namespace tarnwick::MaintenanceManager {
namespace {

// Gives what stands for an old name now, or "" for a name that is no longer known.
using Translate = std::string (*)(const std::string& name);

std::string ItemId(const std::string& name) {
    const Item* item = ItemDatabase::instance->GetItemByName(name);
    return item ? item->itemId : "";
}

std::string ToolId(const std::string& name) {
    const Tool* tool = ItemDatabase::instance->GetToolByName(name);
    return tool ? tool->toolId : "";
}

std::string AchievementId(const std::string& name) {
    for (const Achievement& achievement : Achievement::LoadAll()) {
        if (achievement.achievementName == name) return achievement.achievementId;
    }
    return "";
}

// Items are tried before stages, so a name borne by both gives the item's key.
std::string ElementKey(const std::string& name) {
    if (const std::string id = ItemId(name); !id.empty()) return PlayerManager::ItemKey(id);
    const std::vector<const Stage*>& stages = StageDatabase::instance->stageList;
    const auto stage = std::ranges::find(stages, name, &Stage::stageName);
    return stage == stages.end() ? "" : PlayerManager::StageKey((*stage)->stageId);
}

void TranslateKeys(StringDoubleDictionary& map, Translate translate) {
    // Filled apart from the source: an id written into the same map could be met later in the loop
    // and dropped as an unknown name. If two names lead to one id, the value visited last stays.
    StringDoubleDictionary translated;
    for (const auto& [name, value] : map) {
        if (const std::string id = translate(name); !id.empty()) translated[id] = value;
    }
    map = std::move(translated);
}

void TranslateList(std::vector<std::string>& names, Translate translate) {
    std::ranges::transform(names, names.begin(), translate);
    // Unknown names have become empty strings by now; dropping them shortens the list but keeps
    // the order of the rest.
    std::erase(names, "");
}

// Expects names throughout. On a record that already holds ids the lookups would find nothing and
// empty these fields, so it must not run twice.
void ConvertNamesToIds(PlayerManager& manager) {
    Player& player = manager.player;
    TranslateKeys(player.inventory, ItemId);
    TranslateKeys(player.tools, ToolId);
    TranslateKeys(player.achievements, AchievementId);
    TranslateList(player.activeAutos, ElementKey);
    TranslateList(player.unlockedAutos, ElementKey);
    TranslateList(player.unlockedElements, ElementKey);
    TranslateList(player.junkItems, ItemId);
    // The only slots that records of that age had.
    for (std::string* slot : {&player.meleeWeapon, &player.meleeArmor, &player.rangeWeapon, &player.rangeArmor,
                              &player.magicWeapon, &player.magicArmor}) {
        *slot = ItemId(*slot);
    }
}

void ClearTimers(PlayerManager& manager) { manager.player.timers.Clear(); }

void ClearDailyPurchases(PlayerManager& manager) { manager.player.dailyPurchases.Clear(); }

void ConvertActivePet(PlayerManager& manager) {
    const Pet* pet = PetDatabase::instance->GetPetByName(manager.player.activePet);
    // An unknown name stays as it is here, whereas the slots above are emptied.
    if (pet) manager.player.activePet = pet->petId;
}

void PayForStageAutomation(PlayerManager& manager) {
    constexpr std::pair<const char*, double> kPlatinum[] = {
        {"10", 600}, {"12", 700}, {"14", 800}, {"16", 900}, {"18", 1000}};
    for (const auto& [stageId, platinum] : kPlatinum) {
        // Payments add up: a record with stages 10 and 12 unlocked gets 600 + 700 = 1300 platinum.
        if (manager.StageAutoUnlocked(stageId)) manager.AddItem(*ItemDatabase::instance->platinum, platinum);
    }
}

// Level n of an upgrade cost 100 × n platinum.
double SpentOnUpgrade(double level) { return 50 * level * (level + 1); }

void ResetTalentsAndRefundUpgrades(PlayerManager& manager) {
    Player& player = manager.player;
    const ItemDatabase& items = *ItemDatabase::instance;
    player.talents.Clear();
    manager.AddItem(*items.talentPrism, items.talentPrism->GetUniqueAmount());

    // Levels 3, 1, 0 and 0 give 600 + 100 + 0 + 0 = 700 platinum. The levels are only read, so the
    // stamp on the record is what keeps the refund from being paid again.
    const double refund = SpentOnUpgrade(player.offlineTimerLevel) + SpentOnUpgrade(player.autoTapperLevel) +
                          SpentOnUpgrade(player.petAttackSpeedLevel) + SpentOnUpgrade(player.missionRewardsLevel);
    manager.AddItem(*items.platinum, refund);
    InformationPrompt::instance->ShowMessage("Talents have been updated. Your talents have been reset!");
    InformationPrompt::instance->ShowMessage(
        fmt::format("Platinum upgrades have been moved to talents. You have been refunded {} platinum.",
                    Formatter::FormatNumberLong(refund)));
}

// A step runs on every record below the level that it leads to. The levels left out changed nothing in the record.
struct Step {
    int newLevel;
    void (*run)(PlayerManager& manager);
};

// Must stay in rising order: a step placed after one with a higher level would be skipped, as the
// record would already bear that higher level. The last entry follows kMaintenanceLevel, so when
// that constant is raised for a new step, this entry needs the fixed level 10, or records at 10
// would have their talents reset again.
constexpr Step kSteps[] = {
    {1, ConvertNamesToIds}, {3, ClearTimers},           {4, ClearDailyPurchases},
    {5, ConvertActivePet},  {8, PayForStageAutomation}, {kMaintenanceLevel, ResetTalentsAndRefundUpgrades},
};

}  // namespace

void PerformMaintenance(PlayerManager& manager) {
    // A reference into the live record, so each stamp below is saved with it.
    int& level = manager.player.maintenanceLevel;
    for (const Step& step : kSteps) {
        // A record at level 4 skips 1, 3 and 4, then runs 5, 8 and 10.
        if (level >= step.newLevel) continue;
        step.run(manager);
        level = step.newLevel;
    }
}

}  // namespace tarnwick::MaintenanceManager
