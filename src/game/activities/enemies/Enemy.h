#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/core/content/EnemyGroup.h"

namespace tarnwick {

class Animator;
class FigureMotion;
class Image;

// A monster or a boss on the field: it attacks on its own clock, takes hits, and hands its death to the fight.
class Enemy : public Component {
public:
    using Styles = CombatStyles::Styles;

    Enemy();

    // The battle area calls these three in this order, right after it has made the enemy.
    void Initialize(const EnemyTemplate& made);
    virtual void SetDifficulty(const EnemyGroup& group, int selectedDifficulty);
    // The multiplier is the level that an endless stage has reached.
    virtual void SetStats(int /*multiplier*/) {}

    // The weapon, which may be null, only chooses the floating number's icon. A dead enemy ignores hits.
    virtual void BeDamaged(double amount, const Item* weapon, bool crit);
    virtual void BeDamaged(double amount, const Item* weapon, bool crit, Styles /*style*/) {
        BeDamaged(amount, weapon, crit);
    }
    void PlayCombatText(double amount, const Item* weapon, Color color, bool crit) const;
    // Takes whatever hit points are left. Only the first call counts.
    void Die();
    // The fight is over: no more attacks, no more phases, and no hand-over.
    void StandDown();

    virtual bool IsBoss() const { return false; }
    bool IsAlive() const { return currentHp > 0; }
    // How far above the lower edge of its canvas hits land.
    float BodyHeight() const;

    std::string enemyName;
    Styles weakAgainst = Styles::None;
    double maxHp = 10;
    double currentHp = 10;
    // Its hits lie from the accuracy up to the attack.
    int attack = 1;
    int accuracy = 1;
    double xp = 0;
    std::vector<PooledItem> drops;
    bool petCanAttack = true;

protected:
    // The enemy has its name and its usual weakness, but no stats yet.
    virtual void OnCreated() {}
    virtual void OnDied() {}

    virtual double GetMaxHp() const;
    virtual int GetAttack() const;
    virtual int GetAccuracy() const;
    virtual double GetXp() const;

private:
    class AttackOnDelay;

    void FixedUpdate() override;
    void ScheduleAttack();
    void StartAttack();
    void DoDamage();
    void Flinch();
    Routine DelayedFadeOut(float fadeTime, float delay);
    void HandleMonsterDeath();

    Animator& controller;
    Image& figure;
    FigureMotion& motion;

    const EnemyGroup* enemyGroup = nullptr;
    int difficulty = 0;
    std::vector<AudioClip> attackSounds;
    // In game time; 0 until the first attack is scheduled.
    double attackTime = 0;
    bool canAttack = true;
    bool windingUp = false;
    bool dead = false;
};

}  // namespace tarnwick
