/*
 * Carries out a prestige: wipes the run's progress and hands back what the cape, the upgrades and
 * permanence protect. Prestige starts the fade, and HandlePrestige does the main work from the
 * fader's callback; the prestiging flag spans both. The order inside matters: the cape and the old
 * player are read before gear comes off, the inventory is rebuilt before pearls are added and gear
 * is put on again, and the save is requested once the prestige has been counted.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "game/activities/combat/StageObject.h"
#include "game/activities/skilling/ResourceObject.h"
#include "game/activities/skilling/SkillingManager.h"
#include "game/core/ObjectManager.h"
#include "game/core/content/Formulas.h"
#include "game/core/content/ItemDatabase.h"
#include "game/core/player/PlayerFields.h"
#include "game/core/player/PlayerManager.h"
#include "game/core/save/SaveManager.h"
#include "game/core/startup/GameManager.h"
#include "game/progression/challenges/ChallengeManager.h"
#include "game/progression/prestige/PrestigeManager.h"
#include "game/progression/prestige/PrestigeMenu.h"
#include "game/ui/feedback/Formatter.h"
#include "game/ui/feedback/TransitionFader.h"
#include "game/ui/prompts/InformationPrompt.h"
#include "game/ui/sound/SoundManager.h"

namespace tarnwick {
namespace {

constexpr float kFadeSeconds = 2;

// The share of each skill's level that the worn cape keeps.
constexpr std::pair<const Item * ItemDatabase::*, float> kCapeShares[] = {{&ItemDatabase::apprenticeCape, 0.1f},
                                                                          {&ItemDatabase::journeymanCape, 0.2f},
                                                                          {&ItemDatabase::expertCape, 0.3f},
                                                                          {&ItemDatabase::masterCape, 0.4f},
                                                                          {&ItemDatabase::grandmasterCape, 0.5f}};

double GetCapeShare(const PlayerManager& manager) {
    for (const auto& [cape, share] : kCapeShares) {
        if (ItemDatabase::instance->*cape == manager.GetItemInSlot(Item::SlotType::Cape)) return share;
    }
    return 0;
}

void StopNodes() {
    for (ResourceObject* node : ObjectManager::instance->resourceObjects) {
        if (!node->GetItem().permanent) node->ResetObject();
    }
}

// The kept categories by their upgrades, in the order in which the reset walks them.
constexpr int Player::*kHoarderLevels[] = {&Player::prestigeWeaponLevel, &Player::prestigeArmorLevel,
                                           &Player::prestigeResourceLevel, &Player::prestigeMaterialLevel,
                                           &Player::prestigeFoodLevel};

void DropItems(PlayerManager& manager) {
    // Takes the inventory out whole and leaves it empty, so an item survives only by being added
    // again below. Ids that the database does not know are lost here.
    const StringDoubleDictionary held = std::exchange(manager.player.inventory, {});
    for (const auto& [id, count] : held) {
        const Item* item = ItemDatabase::instance->GetItemById(id);
        if (item && item->permanent) manager.AddItemRaw(*item, count);
    }
    // Weapons first, then armour, resources, materials and food, so that the new inventory reads in that order.
    for (int Player::*category : kHoarderLevels) {
        for (const Item* item : ItemDatabase::instance->itemList) {
            const double count = held.Get(item->itemId);
            // An item of no category has a null level, which matches none of the five, so it is
            // lost unless it is permanent. Permanent ones are skipped because the first loop has
            // already added them, and a second time would double the count.
            if (count <= 0 || item->permanent || PrestigeManager::HoarderLevelOf(*item) != category) continue;
            if (PrestigeManager::Keeps(*item)) manager.AddItemRaw(*item, count);
        }
    }
}

// Gives how many fitted under the cap. The hero's experience counts them all.
double GrantPearls(PlayerManager& manager, double pearls) {
    const Item& pearl = *ItemDatabase::instance->prestigePearls;
    // With a cap of 1000, 950 pearls held and 124 earned, the hero gets 124 experience but AddItem
    // is asked for only 50. The returned amount is what Report shows.
    manager.AddPlayerXp(pearls);
    return manager.AddItem(pearl,
                           std::min(pearls, GameManager::instance->maxPrestigePearls - manager.GetItemCount(pearl)));
}

void Pay(PlayerManager& manager, int multiplier, bool doubleTokenUsed) {
    const ItemDatabase& items = *ItemDatabase::instance;
    // The token replaces the platinum price, so this returns before either charge. A single
    // prestige matches neither and is free.
    if (doubleTokenUsed) return manager.RemoveItem(*items.doublePrestigeToken, 1);
    if (multiplier == 2) manager.RemoveItem(*items.platinum, PrestigeManager::kCostToDouble);
    if (multiplier == 3) manager.RemoveItem(*items.platinum, PrestigeManager::kCostToTriple);
}

// The cycles of permanent nodes run on; all else stops with the old life.
void DropTimers(PlayerManager& manager) {
    // Keys are gathered first, because removing them inside the loop would change the dictionary
    // while it is being walked.
    std::vector<std::string> dropped;
    for (const auto& [key, end] : manager.player.timers) {
        const Item* item = manager.GetItemFromTimer(key);
        const bool booster =
            item && (item->itemType == Item::ItemType::XpBooster || item->itemType == Item::ItemType::ItemBooster);
        if (!item || !item->permanent || booster) dropped.push_back(key);
    }
    for (const std::string& key : dropped) manager.player.timers.Remove(key);
}

void ResetSkills(PlayerManager& manager, double keptShare) {
    Player& player = manager.player;
    // The records must be taken before the experience is overwritten below, which lowers the
    // levels they are read from.
    player.highestTotalLevel = std::max(player.highestTotalLevel, manager.GetTotalLevel());
    for (const SkillFields& skill : kSkillFields) {
        const double level = manager.GetLevel(skill.key);
        player.*skill.highestLevel = std::max(player.*skill.highestLevel, level);
        // With the expert cape, level 75 keeps floor(0.3 * 75) = floor(22.5) = 22, and the
        // experience is set to what level 22 requires. Without a cape the share is 0.
        player.*skill.xp = Formulas::GetXpRequiredForSkillLevel(std::floor(keptShare * level));
    }
}

void EquipBestGear(PlayerManager& manager) {
    // A copy, so that the walk does not depend on what EquipItem does to the inventory.
    const StringDoubleDictionary held = manager.player.inventory;
    for (const auto& [id, count] : held) {
        const Item& item = *ItemDatabase::instance->GetItemById(id);
        if (count <= 0 || item.consumptionType != Item::ConsumptionType::Equip) continue;
        const Item* worn = manager.GetItemInSlot(item.slotType);
        // Tier decides first and the upgrade level only breaks ties: tier 5 at upgrade 0 replaces
        // tier 4 at upgrade 9. On a full tie the piece already worn stays.
        if (!worn || std::pair(worn->itemTier, worn->upgradeLevel) < std::pair(item.itemTier, item.upgradeLevel)) {
            manager.EquipItem(item);
        }
    }
}

void ClearEnchantsOfChangedSlots(Player& player, const Player& before) {
    for (const SlotFields& slot : kSlotFields) {
        // A slot that ends up with the same item as before the reset is left alone.
        if (slot.enchant && player.*slot.item != before.*slot.item) (player.*slot.enchant).clear();
    }
}

// Auto-tappers were paid for, so they stay; auto-collectors come back with the levels.
void ResetAutomation(Player& player) {
    std::erase_if(player.unlockedAutos,
                  [](const std::string& key) { return !key.starts_with(PlayerManager::StageKey("")); });
    // Each auto-tapper that stays is made active, even one that was not before.
    player.activeAutos = player.unlockedAutos;
}

// Must run after GrantPearls, because the total is read from the pearls now held. The boost is
// proportional to pearls, so passing just the new ones gives the increase.
void Report(const Player& player, double pearls) {
    InformationPrompt::instance->ShowMessage(
        fmt::format("You earned {} pearls!\n\nPearl boost increased by: {}%\n\nTotal pearl boost: {}%",
                    Formatter::FormatNumber(pearls),
                    Formatter::FormatNumber(PrestigeManager::GetPearlBoost(player.prestigePearlLevel, pearls) * 100),
                    Formatter::FormatNumber(PrestigeManager::GetPearlBoost() * 100)));
}

}  // namespace

void PrestigeManager::Prestige(int multiplier, bool doubleTokenUsed, double newPearls) {
    // A second confirmation during the fade would otherwise pay and reset twice. The flag is
    // cleared only at the end of HandlePrestige.
    if (prestiging) return;
    prestiging = true;
    TransitionFader::instance->StartFadeOutAndIn(Color::Clear(), Color::White(), kFadeSeconds, Bind([=, this] {
                                                     HandlePrestige(multiplier, doubleTokenUsed, newPearls);
                                                 }));
    SoundManager::instance->PlayPrestigingSound();
    StopNodes();
}

void PrestigeManager::HandlePrestige(int multiplier, bool doubleTokenUsed, double newPearls) {
    PlayerManager& manager = *PlayerManager::instance;
    Player& player = manager.player;
    const Player before = player;
    const double keptShare = GetCapeShare(manager);

    // Automated nodes have started again during the fade.
    StopNodes();
    manager.UnequipAllItems();
    DropItems(manager);
    const double earned = GrantPearls(manager, newPearls);
    Pay(manager, multiplier, doubleTokenUsed);
    DropTimers(manager);
    ResetSkills(manager, keptShare);
    EquipBestGear(manager);
    ClearEnchantsOfChangedSlots(player, before);
    ResetAutomation(player);
    for (StageObject* card : ObjectManager::instance->stageObjects) card->ResetDifficulty();

    manager.UpdateAllInformation();
    player.tempHp = 0;
    player.shieldHp = 0;
    // Comes after UpdateAllInformation, so that it fills up to maxHp as that call leaves it.
    player.currentHp = player.maxHp;
    if (SkillingManager::GetAvailableWorkers() < 0) manager.ResetWorkers();
    manager.SetSkillElements();

    PrestigeMenu::instance->Close(false);
    Report(player, earned);
    ++player.prestiges;
    ChallengeManager::instance->RewardProgress(Challenge::ChallengeType::PRESTIGE, 1);
    SaveManager::instance->InitiateDataSave(true, false);
    prestiging = false;
}

}  // namespace tarnwick
