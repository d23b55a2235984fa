/*
 * Runs the fight against the guild's boss, whose level and remaining hit points come from the
 * guild's state. A defence between -100 and 100 scales the damage of each hit, and a hit with a
 * style moves it first. A routine changes the weakness at intervals, and the current weakness
 * decides which way the defence moves.
 */
#include <algorithm>

#include "game/activities/combat/CombatManager.h"
#include "game/activities/combat/EnemyHealthbar.h"
#include "game/activities/combat/GuildBossInterface.h"
#include "game/activities/enemies/BossMonster.h"
#include "game/core/content/Formulas.h"
#include "game/core/content/GuildTalent.h"
#include "game/social/guild/GuildBossRules.h"
#include "game/social/guild/GuildManager.h"

namespace tarnwick {
namespace {

constexpr int kAttackPerLevel = 20;
constexpr int kAccuracyPerLevel = 10;

// In percent.
constexpr int kDefenceRaiseAmount = 10;
constexpr int kDefenceLowerAmount = 5;
constexpr int kDefenceLimit = 100;

constexpr float kWeaknessChangeRate = 5;
// What each rank of the guild's two talents takes off the phases without a weakness.
constexpr float kGuardTimeSharePerRank = 0.05f;
constexpr int kGuardSkipChancePerRank = 5;

int TalentRank(int talentId) { return GuildManager::instance->GetTalentRank(talentId); }

}  // namespace

// The guild's boss, with the hit points that the other members have left it. Hits on its weakness wear its defence
// down, and hits of another style build it up.
class TheAncient : public BossMonster {
public:
    void SetDifficulty(const EnemyGroup& group, int selectedDifficulty) override {
        const Guild& guild = GuildManager::instance->guild;
        const int level = GuildBossLevelAt(guild.guildBossLevel, selectedDifficulty);
        maxHp = Formulas::GetGuildBossHp(level);
        // Capped at this level's maximum, because the guild's stored hit points may be more than
        // the selected difficulty allows.
        currentHp = std::min<double>(maxHp, guild.guildBossHp);
        attack = SaturatingMultiply(level, kAttackPerLevel);
        accuracy = SaturatingMultiply(level, kAccuracyPerLevel);
        drops = group.difficulties.front().drops;
    }

    void BeDamaged(double amount, const Item* weapon, bool crit) override {
        // Without a style the defence stays where it is, but it still scales the damage.
        BeDamaged(amount, weapon, crit, Styles::None);
    }

    void BeDamaged(double amount, const Item* weapon, bool crit, Styles style) override {
        // The defence moves before the damage is worked out, so a hit already feels its own step.
        // From 0, a hit of 200 on the weakness brings it to -5 and deals 210; another style brings
        // it to 10 and deals 180. At 100 nothing gets through, and at -100 the damage doubles.
        if (style != Styles::None) defence = std::clamp(defence + DefenceStep(style), -kDefenceLimit, kDefenceLimit);
        CombatManager::instance->enemyHealthbar->enemyStats.text.SetText(GuildBossInterface::instance->NameLine(
            enemyName, Formulas::GetColoredTextRWG(NumberText(defence), defence)));
        const float share = static_cast<float>(defence) / -kDefenceLimit;
        Enemy::BeDamaged(RoundToEven(amount + amount * share), weapon, crit);
    }

private:
    void OnCreated() override {
        // The routine waits before it picks, so the first phase has to be set up here.
        SetRandomWeakness(false, true, 0);
        StartRoutine(ChangeWeakness());
    }

    Routine ChangeWeakness() {
        while (true) {
            // Ranks are read anew for each phase and shorten only those without a weakness. Five
            // ranks would make the wait 5 - 5 * 5 * 0.05 = 3.75 seconds.
            const int ranks = weakAgainst == Styles::None ? TalentRank(GuildTalent::BossGuardTime) : 0;
            co_await Seconds(kWeaknessChangeRate -
                             kWeaknessChangeRate * static_cast<float>(ranks) * kGuardTimeSharePerRank);
            SetRandomWeakness(true, false, kGuardSkipChancePerRank * TalentRank(GuildTalent::BossGuardChance));
        }
    }

    int DefenceStep(Styles style) const {
        if (weakAgainst != Styles::None) return style == weakAgainst ? -kDefenceLowerAmount : kDefenceRaiseAmount;
        // Without a weakness, a hit pulls the defence towards 0 by at most 5 and not past it: 12
        // becomes 7, 3 becomes 0 and -40 becomes -35.
        return -std::clamp(defence, -kDefenceLowerAmount, kDefenceLowerAmount);
    }

    int defence = 0;
};

REGISTER_COMPONENT(TheAncient);

}  // namespace tarnwick
