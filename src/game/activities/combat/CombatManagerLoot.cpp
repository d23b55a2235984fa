/*
 * Turns kills, guild boss fights and rushed bosses into experience, items and the report that
 * lists them. BeginReport empties the loot list and notes the hero's level and xp, HandleLoot pays
 * the experience and rolls the drops and the event currency, and ShowAfterActionMenu shows the
 * difference. Items are granted through LootItem, which feeds the inventory and lootedItems
 * together, so the list agrees with what the hero received. BeginReport therefore has to run
 * before the rewards it is to cover.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "base/Numbers.h"
#include "base/Random.h"
#include "game/activities/combat/BattleArea.h"
#include "game/activities/combat/CombatManager.h"
#include "game/activities/combat/CombatRules.h"
#include "game/activities/combat/GuildBossInterface.h"
#include "game/activities/combat/LootMenu.h"
#include "game/activities/combat/StageObject.h"
#include "game/activities/enemies/Enemy.h"
#include "game/activities/enemies/EnemyRules.h"
#include "game/core/EventManager.h"
#include "game/core/content/ItemDatabase.h"
#include "game/core/player/PlayerManager.h"
#include "game/progression/prestige/PrestigeManager.h"
#include "game/ui/feedback/Formatter.h"

namespace tarnwick {
namespace {

// In percent, indexed by the group's type.
constexpr int kEventCurrencyChance[] = {10, 100, 0};
constexpr int kBossLevelsPerGuildCoin = 10;
// Indexed by the guild boss's difficulty.
constexpr int kGuildCoinBonus[] = {5, 3, 1};

double WithPearlBoost(double amount) { return RoundToEven(amount + PrestigeManager::GetPearlBoost() * amount); }

// The pearl boost comes first, then the xp booster, and the talent bonus is worked out from that
// boosted amount. For 100 xp with a pearl boost of 0.5 and a booster of 2, Slayer gets 300 plus
// the talent's bonus on 300, while the player's own xp gets the plain 100.
void GrantExperience(double xp) {
    PlayerManager& hero = *PlayerManager::instance;
    const double boosted = WithPearlBoost(xp) * hero.GetActiveBooster(Item::ItemType::XpBooster);
    hero.AddExp(SkillsList::Skills::Slayer, boosted + RoundToEven(hero.GetTalentBonus(Talent::SlayerXp, boosted)));
    hero.AddPlayerXp(xp);
}

}  // namespace

void CombatManager::BeginReport() {
    const Player& player = PlayerManager::instance->player;
    lootedItems.Clear();
    startLevel = player.slayerLevel;
    startXp = player.slayerXp;
}

// No Enemy exists for a rushed boss, so its xp and drops come straight from EnemyRules for the
// selected difficulty.
void CombatManager::RushBoss() {
    BeginReport();
    CountKill(true);
    const int difficulty = stageObject->selectedDifficulty;
    HandleLoot(EnemyRules::Xp(Group(), difficulty), EnemyRules::DropTable(Group(), difficulty), true);
    ShowAfterActionMenu();
}

void CombatManager::HandleLoot(const Enemy& enemy, bool includePermanentItems) {
    HandleLoot(enemy.xp, enemy.drops, includePermanentItems);
}

void CombatManager::HandleLoot(double xp, const std::vector<PooledItem>& drops, bool includePermanentItems) {
    PlayerManager& hero = *PlayerManager::instance;
    if (GroupType() == Type::SLAYER_BOSS) hero.AddBossKillCount(stageObject->Difficulty().tier, 1);
    if (GroupType() == Type::SLAYER_MONSTER)
        hero.SetBestSlayerStages(stageObject->Difficulty().tier, endlessMonsterLevel);
    GrantExperience(xp);
    for (const PooledItem& drop : drops) RollDrop(drop, includePermanentItems);
    RollEventCurrency(includePermanentItems);
}

void CombatManager::RollDrop(const PooledItem& drop, bool includePermanentItems) {
    const PlayerManager& hero = *PlayerManager::instance;
    const Item& item = *drop.item;
    const float chance = CombatRules::DropChance(drop.chance, Enchant::GetActiveModifier(Enchant::Scavenging),
                                                 hero.GetTalentRank(Talent::DropChance));
    // The item drops when the roll is below the chance: at a chance of 25, a roll of 24 wins and
    // one of 25 does not.
    if (chance <= static_cast<float>(Random::Range(0, 100))) return;
    // A permanent item needs the caller's leave; another item drops here only if it can be
    // boosted.
    if (item.permanent ? !includePermanentItems : !item.canBeBoosted) return;

    // The added 1 brings maxAmount itself within reach of the roll.
    const float roll = Random::Range(drop.minAmount, drop.maxAmount + 1);
    // Only Default items gain from the booster, Looting and the talent; other types go on with the
    // floored roll.
    if (item.itemType != Item::ItemType::Default) return LootItem(item, std::floor(roll));
    // The item booster leaves permanent items alone, though Looting and the talent still add to
    // them.
    const int booster = item.permanent ? 1 : hero.GetActiveBooster(Item::ItemType::ItemBooster);
    const double amount = CombatRules::DropAmount(roll, booster, Enchant::GetActiveModifier(Enchant::Looting),
                                                  hero.GetTalentRank(Talent::DropAmount));
    if (&item == ItemDatabase::instance->platinum) return LootPlatinum(SaturateToInt(amount));
    LootItem(item, amount);
}

void CombatManager::RollEventCurrency(bool includePermanentItems) {
    const bool drops = Random::Range(0, 100) < kEventCurrencyChance[static_cast<int>(GroupType())];
    const Item* currency = EventManager::GetCurrentActiveEventCurrency();
    double& earnedToday = PlayerManager::instance->player.dailyEventCurrencyEarned;
    // Each call gives one unit at most, and none once the day's count has reached kDailyCurrency.
    // The count is a reference into the player's record, so the increment below is kept there.
    if (!drops || !currency || !includePermanentItems || earnedToday >= EventManager::kDailyCurrency) return;
    LootItem(*currency, 1);
    ++earnedToday;
}

void CombatManager::RewardGuildBossFight() {
    Player& player = PlayerManager::instance->player;
    ++player.guildBossFights;
    ++player.guildBossFightsWeekly;
    if (const Enemy* boss = BattleArea::instance->activeMonster) HandleLoot(*boss, true);

    const GuildBossInterface& fight = *GuildBossInterface::instance;
    // A difficulty past the end of the table earns no coins, but the fight has been counted and
    // its loot paid by then.
    if (fight.selectedBossDifficulty >= std::ssize(kGuildCoinBonus)) return;
    // Only full tens of levels count: level 25 at difficulty 1 gives 2 + 3 = 5 coins.
    const int coins = fight.selectedBossLevel / kBossLevelsPerGuildCoin + kGuildCoinBonus[fight.selectedBossDifficulty];
    LootItem(*ItemDatabase::instance->guildCoin, coins);
}

// Gold gets its pearl boost here, so callers must pass it unboosted. The list takes what AddItem
// reports rather than what was asked for, and repeated drops of one item add up in one entry.
void CombatManager::LootItem(const Item& item, double amount) {
    if (&item == ItemDatabase::instance->gold) amount = WithPearlBoost(amount);
    const double added = PlayerManager::instance->AddItem(item, amount);
    if (added > 0) lootedItems[&item] += added;
}

void CombatManager::LootPlatinum(int amount) {
    // With a cap of 50 and 45 already looted, 10 platinum shrink to 5. BeginReport leaves
    // lootedPlatinum as it is, so the cap carries over from one report to the next.
    const int allowed = std::min(amount, maxPlatinumPerPeriod - lootedPlatinum);
    if (allowed <= 0) return;
    LootItem(*ItemDatabase::instance->platinum, allowed);
    lootedPlatinum += allowed;
}

void CombatManager::ShowAfterActionMenu() {
    const Player& player = PlayerManager::instance->player;
    std::string report;
    if (GroupType() == Type::SLAYER_MONSTER) {
        report = fmt::format("Monsters Killed: {}\nStage: {}\n", totalMonstersKilled, endlessMonsterLevel - 1);
    }
    if (GroupType() != Type::GUILD_BOSS) {
        report += fmt::format("Levels Gained: {}\nXP Gained: {}\n",
                              Formatter::FormatNumberLong(player.slayerLevel - startLevel),
                              Formatter::FormatNumber(player.slayerXp - startXp));
    }
    report += "Damage Done: " + Formatter::FormatNumber(playerDamageDone);
    LootMenu::instance->ShowCombatLootMenu(lootedItems, report, GroupType() == Type::SLAYER_BOSS);
}

}  // namespace tarnwick
