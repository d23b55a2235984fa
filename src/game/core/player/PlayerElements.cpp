/*
 * Keeps the parts of the player's record that concern skilling and stages: unlocked elements,
 * autos, workers, tool levels and slayer tickets. Unlocks and autos are lists of text keys, and a
 * key being in the list is the whole state. Purchases work out the cost first, return without any
 * change when the gold does not cover it, and only then alter the record.
 */
#include <algorithm>

#include "base/Numbers.h"
#include "game/activities/skilling/ResourceObject.h"
#include "game/core/ObjectManager.h"
#include "game/core/content/Formulas.h"
#include "game/core/content/GameSettings.h"
#include "game/core/content/ItemDatabase.h"
#include "game/core/player/IdLists.h"
#include "game/core/player/PlayerManager.h"
#include "game/ui/sound/SoundManager.h"

namespace tarnwick {
namespace {

// The day's first ticket is free, and each further one costs this much more than the last.
constexpr double kTicketPriceStep = 1000;

// Makes the searches below compare a tool's level and not its id.
constexpr auto kToolLevel = &StringDoubleDictionary::Entry::second;

}  // namespace

// The prefixes keep items and stages apart in the shared lists: id 7 gives Item_7 or Stage_7. The
// keys are saved, so changing a prefix would lose what players have unlocked.
std::string PlayerManager::ItemKey(const std::string& itemId) { return "Item_" + itemId; }

std::string PlayerManager::StageKey(const std::string& stageId) { return "Stage_" + stageId; }

bool PlayerManager::ResourceElementUnlocked(const std::string& itemId) const {
    return Contains(player.unlockedElements, ItemKey(itemId));
}

bool PlayerManager::StageElementUnlocked(const std::string& stageId) const {
    return Contains(player.unlockedElements, StageKey(stageId));
}

bool PlayerManager::ItemAutoUnlocked(const Item& item) const {
    return Contains(player.unlockedAutos, ItemKey(item.itemId));
}

bool PlayerManager::StageAutoUnlocked(const std::string& stageId) const {
    return Contains(player.unlockedAutos, StageKey(stageId));
}

bool PlayerManager::ItemAutoActive(const Item& item) const {
    return Contains(player.activeAutos, ItemKey(item.itemId));
}

bool PlayerManager::StageAutoActive(const std::string& stageId) const {
    return Contains(player.activeAutos, StageKey(stageId));
}

// Unlocking the same key again changes nothing.
void PlayerManager::UnlockSkillElement(const std::string& key) { AddOnce(player.unlockedElements, key); }

void PlayerManager::UnlockAuto(const std::string& key) { player.unlockedAutos.push_back(key); }

void PlayerManager::SetAutos(const std::string& key, bool state) {
    if (state) {
        player.activeAutos.push_back(key);
    } else {
        RemoveFirst(player.activeAutos, key);
    }
}

bool PlayerManager::SkillActive(Skills skill) const {
    const auto& itemsOfSkills = ItemDatabase::instance->skillingItems;
    const auto items = itemsOfSkills.find(skill);
    if (items == itemsOfSkills.end()) return false;
    // One item with a timer is enough, whereas SkillCompletelyActive asks that no node of the
    // skill is idle.
    return std::ranges::any_of(items->second, [&](const Item* item) { return GetItemTimer(*item) != nullptr; });
}

bool PlayerManager::SkillCompletelyActive(Skills skill) const {
    // Also true when the skill has no nodes at all.
    return std::ranges::none_of(ObjectManager::instance->resourceObjects, [=](const ResourceObject* node) {
        return node->GetItem().skill == skill && node->IsIdle();
    });
}

std::vector<SkillElementObject*> PlayerManager::GetSkillElementsToUnlock(Skills skill) const {
    auto elements = SceneRoot().FindAll<SkillElementObject>();
    std::erase_if(elements, [=](const SkillElementObject* element) { return !element->CanBeUnlockedIn(skill); });
    return elements;
}

bool PlayerManager::HasSkillElementToUnlock(Skills skill) const { return !GetSkillElementsToUnlock(skill).empty(); }

int PlayerManager::GetWorkers(const Item& item) const { return player.workers.Get(item.itemId); }

void PlayerManager::AddWorkers(const Item& item, int count) {
    // Saturates, so a huge count cannot wrap round to a negative number of workers.
    player.workers[item.itemId] = SaturatingAdd(GetWorkers(item), count);
}

// Stops at zero, or the missing workers could be hired out to other nodes.
void PlayerManager::RemoveWorkers(const Item& item, int count) {
    player.workers[item.itemId] = std::max(0, SaturatingAdd(GetWorkers(item), -count));
}

void PlayerManager::ResetWorkers() {
    // Cleared first, so that each node refreshes from the emptied counts.
    player.workers.Clear();
    for (ResourceObject* node : ObjectManager::instance->resourceObjects) node->RefreshObject();
}

double PlayerManager::GetToolLevel(const Tool& tool) { return player.tools[tool.toolId]; }

double PlayerManager::GetHighestToolLevel() const {
    // An empty map has no largest entry to read, so it counts as level zero.
    return player.tools.Count() == 0 ? 0 : std::ranges::max_element(player.tools, {}, kToolLevel)->second;
}

double PlayerManager::GetLowestToolLevel() const {
    return player.tools.Count() == 0 ? 0 : std::ranges::min_element(player.tools, {}, kToolLevel)->second;
}

void PlayerManager::UpgradeTool(const Tool& tool, int amount) {
    const double level = GetToolLevel(tool);
    // All or nothing: with a limit of 100, five levels from 98 are refused, not cut down to two.
    if (level + amount > GameSettings::Get().maxToolLevel) return;
    const Item& gold = *ItemDatabase::instance->gold;
    // The cost depends on the level before the upgrade, so it is worked out before the level is
    // raised.
    const double cost = Formulas::GetCostToUpgradeTool(level, amount);
    if (GetItemCount(gold) < cost) return;

    player.tools[tool.toolId] += amount;
    RemoveItem(gold, cost);
    SoundManager::instance->PlayUpgradeToolSound();
}

double PlayerManager::GetSlayerTicketCost(int amount) const {
    if (amount <= 0) return 0;
    // Sums the rising prices in one step. With 2 tickets bought today, 3 more cost 1000 * 3 * (2 +
    // 1) = 9000, which is 2000 + 3000 + 4000. Dividing by 2.0 keeps the half for even amounts: the
    // first two tickets cost 1000 together, and whole-number division would make them free.
    const double price = kTicketPriceStep * amount * (player.dailySlayerTicketsPurchased + (amount - 1) / 2.0);
    // The discount is rounded by itself before it is taken off the full price.
    return price - RoundToEven(GetTalentBonus(Talent::TicketDiscount, price));
}

void PlayerManager::PurchaseSlayerTicket(int amount) {
    const Item& gold = *ItemDatabase::instance->gold;
    // Fixed before the day's count rises below, since that count raises the price.
    const double cost = GetSlayerTicketCost(amount);
    if (GetItemCount(gold) < cost) return;

    AddItem(*ItemDatabase::instance->slayerTickets, amount);
    RemoveItem(gold, cost);
    player.dailySlayerTicketsPurchased += amount;
    SoundManager::instance->PlayUpgradeToolSound();
}

}  // namespace tarnwick
