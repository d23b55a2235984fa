#pragma once

#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "game/activities/combat/LootList.h"
#include "game/core/content/EnemyGroup.h"

namespace tarnwick {

class CombatFloatingText;
class CombatInterface;
class Enemy;
class EnemyHealthbar;
class PlayerHealthbar;
class StageObject;

// Runs the one fight in progress, from the opening fade to the report, and hands out what it earns.
class CombatManager : public Component, public Single<CombatManager> {
public:
    using Styles = CombatStyles::Styles;

    // The course of a fight (CombatManager.cpp)
    // False from the tap that starts a fight until its report opens.
    bool IsIdle() const { return phase == Phase::Idle; }
    void LoadStage(StageObject& stage, Styles style);
    // Moves an endless stage on by that many levels, with the loot of each.
    void StageJump(int stages);
    void HandleMonsterDeath(const Enemy& monster);
    // Only the first call of a fight counts.
    void HandleCombatEnd(bool leftEarly);
    // Shows the scene of the fight in place of the main screen, or the other way round.
    void ShowBattle(bool state);

    // Loot and the report (CombatManagerLoot.cpp)
    // The last boss fight's rewards once more, without fighting.
    void RushBoss();

    // Floating numbers (CombatManagerNumbers.cpp). With the whole pool in use, a number is dropped.
    void PlayCombatFloatingTextOnPlayer(double amount, Color color);
    void PlayCombatFloatingTextOnEnemy(double amount, const Item* weapon, Color color, bool crit);

    // The level of the monster on an endless stage; 0 before the first.
    int EndlessLevel() const { return endlessMonsterLevel; }

    Styles playerStyle = Styles::None;
    // The card of the fight in progress, or else of the last one; null before the first.
    StageObject* stageObject = nullptr;
    // The bars of the screen that the fight is shown on.
    EnemyHealthbar* enemyHealthbar = nullptr;
    PlayerHealthbar* playerHealthbar = nullptr;
    // Without the overkill.
    double playerDamageDone = 0;

private:
    using Type = EnemyGroup::EnemyGroupType;
    enum class Phase { Idle, Opening, Fighting, Closing };

    // Each half of the fade into and out of a fight.
    static constexpr float transitionTime = 1;
    // Fights may drop this much platinum in each period of game time.
    static constexpr int maxPlatinumPerPeriod = 10;
    static constexpr double lootedPlatinumResetTime = 60;
    // Numbers beyond these many in the air at once are dropped.
    static constexpr int floatingTextPoolSize = 100;

    void Awake() override;
    const EnemyGroup& Group() const;
    Type GroupType() const { return Group().enemyGroupType; }
    CombatInterface& FightScreen() const;
    void FadeTo(void (CombatManager::*step)());
    void LoadMonsterFightVariables();
    void LoadMonsterFight();
    void AdvanceEndlessLevel();
    std::string NameLine(const std::string& enemyName) const;
    void CountKill(bool boss);
    void HandleWin();
    void CombatEnd();
    void UnloadCombatInterfaces();

    void BeginReport();
    void HandleLoot(const Enemy& enemy, bool includePermanentItems);
    void HandleLoot(double xp, const std::vector<PooledItem>& drops, bool includePermanentItems);
    void RollDrop(const PooledItem& drop, bool includePermanentItems);
    void RollEventCurrency(bool includePermanentItems);
    void RewardGuildBossFight();
    void LootItem(const Item& item, double amount);
    void LootPlatinum(int amount);
    void ResetLootedPlatinum() { lootedPlatinum = 0; }
    void ShowAfterActionMenu();

    void FillFloatingTextPool();
    void PlayFloatingText(Vec2 fighter, double amount, const Item* weapon, Color color, bool crit);
    // The highest and the lowest place that a number may start from.
    std::pair<float, float> NumberHeights(Vec2 extent) const;

    Object& combatFloatingTextAnchor = Widget<Object>("combatFloatingTextAnchor");
    std::vector<CombatFloatingText*> combatFloatingTextPool;

    Phase phase = Phase::Idle;
    int totalMonstersKilled = 0;
    // The level of the monster on an endless stage; 0 before the first.
    int endlessMonsterLevel = 0;
    double startLevel = 0;
    double startXp = 0;
    LootList lootedItems;
    // It starts used up, so that restarting the game does not renew the allowance.
    int lootedPlatinum = maxPlatinumPerPeriod;
};

}  // namespace tarnwick
