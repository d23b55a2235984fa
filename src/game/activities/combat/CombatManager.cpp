/*
 * Drives a fight from Idle through Opening, Fighting and Closing back to Idle. LoadStage fades
 * into LoadMonsterFightVariables, which sets up the scene and the first monster.
 * HandleMonsterDeath then either loads the next monster or ends the fight, and HandleCombatEnd
 * fades into CombatEnd, which reports and clears up. The phase guards the entry points, so a start
 * during a fight or a second ending is dropped.
 */
#include "game/activities/combat/CombatManager.h"

#include <fmt/core.h>

#include "base/Numbers.h"
#include "base/Random.h"
#include "game/activities/combat/AttackButton.h"
#include "game/activities/combat/BattleArea.h"
#include "game/activities/combat/EnemyHealthbar.h"
#include "game/activities/combat/GuildBossInterface.h"
#include "game/activities/combat/PlayerObject.h"
#include "game/activities/combat/SlayerInterface.h"
#include "game/activities/combat/StageObject.h"
#include "game/activities/enemies/Enemy.h"
#include "game/core/ObjectManager.h"
#include "game/core/content/Talent.h"
#include "game/core/player/PlayerManager.h"
#include "game/hero/enchants/CountedEnchants.h"
#include "game/progression/challenges/ChallengeManager.h"
#include "game/social/guild/GuildManager.h"
#include "game/ui/feedback/TransitionFader.h"
#include "game/ui/sound/SoundManager.h"
#include "game/ui/windows/MainWindow.h"
#include "game/ui/windows/TabBar.h"
#include "game/ui/windows/TabbedWindowSkills.h"

namespace tarnwick {
namespace {

// Until the introduction is finished, an endless stage ends after this many kills.
constexpr int kKillsInIntroduction = 3;

}  // namespace

REGISTER_COMPONENT(CombatManager);

void CombatManager::Awake() {
    FillFloatingTextPool();
    // The first reset comes a full period after Awake, so the allowance stays used up until then.
    InvokeRepeating(&CombatManager::ResetLootedPlatinum, lootedPlatinumResetTime, lootedPlatinumResetTime);
}

// Needs a stage, so nothing that asks for the group or its type may run before the first
// LoadStage.
const EnemyGroup& CombatManager::Group() const { return stageObject->stage.enemyGroup; }

CombatInterface& CombatManager::FightScreen() const {
    if (GroupType() == Type::GUILD_BOSS) return *GuildBossInterface::instance;
    return *SlayerInterface::instance;
}

void CombatManager::FadeTo(void (CombatManager::*step)()) {
    TransitionFader::instance->StartFadeOutAndIn(Color::Clear(), Color::Black(), transitionTime, Bind(step));
}

void CombatManager::LoadStage(StageObject& stage, Styles style) {
    if (!IsIdle()) return;
    // Leaving Idle before the fade, and not after it, makes a second tap during the fade fail the
    // check above.
    phase = Phase::Opening;
    stageObject = &stage;
    playerStyle = style;
    endlessMonsterLevel = 0;
    totalMonstersKilled = 0;
    playerDamageDone = 0;
    FadeTo(&CombatManager::LoadMonsterFightVariables);
}

void CombatManager::LoadMonsterFightVariables() {
    PlayerManager& hero = *PlayerManager::instance;
    phase = Phase::Fighting;
    hero.inCombat = true;
    ShowBattle(true);
    // Order matters from here on: showing the screen sets enemyHealthbar and SpawnPlayer sets
    // playerObject, and LoadMonsterFight uses both.
    FightScreen().ShowInterface(true);
    BattleArea::instance->ShowBackdrop(stageObject->stage.backdrop);
    BattleArea::instance->SpawnPlayer();
    BeginReport();
    LoadMonsterFight();
    if (hero.StageAutoActive(stageObject->stage.stageId)) AttackButton::instance->StartAutoTapper();
    SoundManager::instance->PlayBattleMusic();
}

void CombatManager::ShowBattle(bool state) {
    // The scene lies over the side bar and the skill menu.
    object.SetScale(state ? 1 : 0);
    TabBar::instance->object.SetActive(!state);
    MainWindow::instance->DeactivateAllPanes();
    if (state) TabbedWindowSkills::instance->DeactivateAllPanes();
}

void CombatManager::LoadMonsterFight() {
    const std::vector<EnemyTemplate>& roster = Group().enemies;
    // The number of kills picks the enemy when they come in order: with three in the roster, 4
    // kills give 4 % 3 = 1, the second one. Either way the roster must not be empty.
    const EnemyTemplate& next =
        stageObject->stage.spawnMonstersInOrder ? roster[totalMonstersKilled % roster.size()] : Random::Pick(roster);
    const bool endless = GroupType() == Type::SLAYER_MONSTER;
    // Advanced before the spawn, because the level is both the monster's multiplier and the number
    // in its name line. The first monster thus has level 1, or 2 with a charge.
    if (endless) AdvanceEndlessLevel();

    BattleArea& area = *BattleArea::instance;
    area.playerObject->SpawnWeapon(playerStyle);
    area.SpawnMonster(next, endless ? endlessMonsterLevel : 1, Group(), stageObject->selectedDifficulty);
    enemyHealthbar->enemyStats.text.SetText(NameLine(next.enemyName));
}

void CombatManager::AdvanceEndlessLevel() {
    const bool jumps = ExpedientEnchant::instance->HasCharges();
    endlessMonsterLevel = SaturatingAdd(endlessMonsterLevel, jumps ? 2 : 1);
    if (jumps) ExpedientEnchant::instance->Jump();
}

std::string CombatManager::NameLine(const std::string& enemyName) const {
    if (GroupType() == Type::GUILD_BOSS) return GuildBossInterface::instance->NameLine(enemyName, "0");
    // At difficulty 2 and endless level 15, "Wolf" becomes "Wolf +2 (15)"; at difficulty 0 the "+"
    // part is left out.
    const int difficulty = stageObject->selectedDifficulty;
    const std::string name = difficulty > 0 ? fmt::format("{} +{}", enemyName, difficulty) : enemyName;
    return GroupType() == Type::SLAYER_MONSTER ? fmt::format("{} ({})", name, endlessMonsterLevel) : name;
}

void CombatManager::StageJump(int stages) {
    if (phase != Phase::Fighting || GroupType() != Type::SLAYER_MONSTER) return;
    Enemy& monster = *BattleArea::instance->activeMonster;
    // One level less than asked, since the death below brings the last one by the normal way. From
    // level 10, a jump of 5 sets 14 and loots four times here; the death then adds the fifth loot
    // and, without an Expedient charge, level 15.
    endlessMonsterLevel = SaturatingAdd(endlessMonsterLevel, stages - 1);
    for (int skipped = 1; skipped < stages; ++skipped) HandleLoot(monster, false);
    monster.Die();
}

void CombatManager::HandleMonsterDeath(const Enemy& monster) {
    ++totalMonstersKilled;
    CountKill(monster.IsBoss());

    // A guild boss matches neither branch below, so its death ends the fight, and its reward comes
    // from HandleWin.
    bool goesOn = false;
    if (GroupType() == Type::SLAYER_MONSTER) {
        HandleLoot(monster, true);
        // Asked before LoadMonsterFight advances the level and calls Jump, so the extra loot
        // stands for the level about to be skipped.
        if (ExpedientEnchant::instance->HasCharges()) HandleLoot(monster, true);
        goesOn = PlayerManager::instance->player.introductionFinished || totalMonstersKilled < kKillsInIntroduction;
    } else if (GroupType() == Type::SLAYER_BOSS) {
        // This kill is already counted: with three enemies the third gives 3 < 3, so the loot
        // comes once, after the last.
        goesOn = totalMonstersKilled < std::ssize(Group().enemies);
        if (!goesOn) HandleLoot(monster, true);
    }
    if (goesOn) return LoadMonsterFight();
    HandleCombatEnd(false);
}

void CombatManager::CountKill(bool boss) {
    Player& player = PlayerManager::instance->player;
    ++(boss ? player.bossesKilled : player.monstersKilled);
    using Type = Challenge::ChallengeType;
    ChallengeManager::instance->RewardProgress(boss ? Type::Kill_BOSSES : Type::KILL_MONSTERS, 1);
}

void CombatManager::HandleCombatEnd(bool leftEarly) {
    if (phase != Phase::Fighting) return;
    phase = Phase::Closing;
    // The caller does not say that the hero died. It is read from currentHp, which must therefore
    // not be restored before this call.
    if (leftEarly || PlayerManager::instance->player.currentHp <= 0) {
        SoundManager::instance->PlayBattleLoseJingle();
    } else {
        HandleWin();
    }
    // The scene stays up while the fade runs, so a monster that is still there has to stop
    // fighting.
    if (Enemy* monster = BattleArea::instance->activeMonster) monster->StandDown();
    FadeTo(&CombatManager::CombatEnd);
}

void CombatManager::HandleWin() {
    PlayerManager& hero = *PlayerManager::instance;
    SoundManager::instance->PlayBattleWinJingle();
    if (hero.GetTalentRank(Talent::HealAfterWin) > 0) hero.player.currentHp = hero.player.maxHp;
    if (GroupType() == Type::GUILD_BOSS) RewardGuildBossFight();
}

void CombatManager::CombatEnd() {
    PlayerManager& hero = *PlayerManager::instance;
    ShowAfterActionMenu();
    UnloadCombatInterfaces();
    hero.UpdateAllInformation();
    AttackButton::instance->StopAutoTapper();
    for (WeaponEnchant* ability : ObjectManager::instance->weaponEnchants) ability->Cleanup();
    BattleArea::instance->Clear();
    hero.inCombat = false;
    hero.player.shieldHp = 0;
    // Set last, so that no new fight can be loaded until this one is cleared away.
    phase = Phase::Idle;
}

void CombatManager::UnloadCombatInterfaces() {
    // The stage is still the finished one here, so this finds the same screen that was shown at
    // the start.
    FightScreen().ShowInterface(false);
    // A minimised fight ends behind whatever the player has open.
    if (object.IsShown()) ShowBattle(false);
    TabbedWindowSkills::instance->ActivateContentPane(TabbedWindowSkills::PaneOf(SkillsList::Skills::Slayer), false);
    if (GroupType() == Type::GUILD_BOSS) {
        MainWindow::instance->ActivateContentPane(MainWindow::kGuild, false);
        // This runs however the fight ended, so damage counts after a defeat or an early exit too.
        GuildManager::instance->UpdateBoss(playerDamageDone);
    }
    SoundManager& sound = *SoundManager::instance;
    sound.PlayBackgroundMusic(sound.battleWinJingle.Length());
}

}  // namespace tarnwick
