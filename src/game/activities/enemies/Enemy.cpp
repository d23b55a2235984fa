/*
 * Runs an enemy from its creation through its attacks to its death. FixedUpdate times the attacks,
 * StartAttack plays the animation, and the state behaviour on that animation calls DoDamage when
 * the blow lands. Hits come in through BeDamaged, which leads to Die once health runs out; after
 * the fade CombatManager is told and the object destroyed. Flags for winding up, being allowed to
 * attack and being dead keep these paths from crossing.
 */
#include "game/activities/enemies/Enemy.h"

#include <algorithm>

#include "base/Numbers.h"
#include "base/Random.h"
#include "engine/scene/Runtime.h"
#include "engine/widgets/Animator.h"
#include "game/activities/combat/BattleArea.h"
#include "game/activities/combat/CombatManager.h"
#include "game/activities/combat/EnemyHealthbar.h"
#include "game/activities/combat/FigureMotion.h"
#include "game/activities/combat/PlayerObject.h"
#include "game/activities/enemies/EnemyRules.h"
#include "game/core/player/PlayerManager.h"
#include "game/ui/sound/SoundManager.h"
#include "game/ui/windows/InterfaceManager.h"

namespace tarnwick {
namespace {

// Attacks start this many seconds apart, and up to one more.
constexpr float kSpeed = 3;
// The frame of the attack on which the blow is seen to land.
constexpr double kHitDelay = 0.17;
constexpr float kLungeReach = 60;
constexpr float kFadeTime = 0.5f;
constexpr float kFadeDelay = 1;
// How far up its canvas the middle of a figure's body lies.
constexpr float kBodyShare = 0.37f;

}  // namespace

REGISTER_COMPONENT(Enemy);

// Lands one hit in each pass through the attack animation.
class Enemy::AttackOnDelay : public StateBehaviour {
public:
    explicit AttackOnDelay(Enemy& enemy) : enemy(enemy) {}

private:
    void OnStateEnter(Animator&, const AnimatorState&) override { startTime = Time::Now(); }
    void OnStateUpdate(Animator&, const AnimatorState& state) override {
        // The delay is capped by the length of the state, so a state of 0.1 seconds uses 0.1 and
        // not 0.17.
        if (attacked || Time::Now() <= startTime + std::min<double>(kHitDelay, state.Length())) return;
        attacked = true;
        enemy.DoDamage();
    }
    // Clears the flag for the next attack; without this the enemy would land one hit in its whole
    // life.
    void OnStateExit(Animator&, const AnimatorState&) override { attacked = false; }

    Enemy& enemy;
    double startTime = 0;
    bool attacked = false;
};

Enemy::Enemy() : controller(Widget<Animator>()), figure(Widget<Image>()), motion(Widget<FigureMotion>()) {
    controller.AddBehaviour("Attack", std::make_unique<AttackOnDelay>(*this));
}

void Enemy::Initialize(const EnemyTemplate& made) {
    enemyName = made.enemyName;
    weakAgainst = made.weakAgainst;
    attackSounds = made.attackSounds;
    CombatManager::instance->enemyHealthbar->SetColor(InterfaceManager::hpBaseColor);
    motion.Enter();
    // Comes last, so that a weakness drawn or a bar colour set by a subclass isn't overwritten by
    // the lines above.
    OnCreated();
}

void Enemy::SetDifficulty(const EnemyGroup& group, int selectedDifficulty) {
    // The group and difficulty must be set before the getters below, which read both.
    enemyGroup = &group;
    difficulty = selectedDifficulty;
    maxHp = currentHp = GetMaxHp();
    attack = GetAttack();
    accuracy = GetAccuracy();
    xp = GetXp();
    drops = EnemyRules::DropTable(group, difficulty);
}

double Enemy::GetMaxHp() const { return EnemyRules::MaxHp(*enemyGroup, difficulty); }

int Enemy::GetAttack() const { return EnemyRules::Attack(*enemyGroup, difficulty); }

int Enemy::GetAccuracy() const { return EnemyRules::Accuracy(GetAttack()); }

double Enemy::GetXp() const { return EnemyRules::Xp(*enemyGroup, difficulty); }

// A sprite 200 high gives 200 * 0.37 = 74.
float Enemy::BodyHeight() const { return figure.GetSprite().Size().y * kBodyShare; }

void Enemy::FixedUpdate() {
    if (!canAttack) return;
    // Zero means that no attack is planned yet. An enemy first updated at 10 seconds strikes
    // between 13 and 14, not at once.
    if (attackTime == 0) ScheduleAttack();
    if (Time::Now() <= attackTime) return;
    ScheduleAttack();
    StartAttack();
}

void Enemy::ScheduleAttack() { attackTime = Time::Now() + Random::Range(kSpeed, kSpeed + 1); }

void Enemy::StartAttack() {
    if (!IsAlive()) return;
    // Set before the trigger, so a hit taken between here and the blow can't start the hurt pose.
    windingUp = true;
    controller.SetTrigger("Attack");
    motion.Lunge(kLungeReach);
}

void Enemy::DoDamage() {
    windingUp = false;
    // The fight may have ended or the enemy died since the attack began, so both are checked
    // again.
    if (!canAttack || !IsAlive()) return;
    // Accuracy is the lower end of the roll: 4 with an attack of 10 rolls from 4 upwards. When it
    // isn't below the attack there is no range to roll, and the attack itself is used.
    const int damage = accuracy < attack ? Random::Range(accuracy, attack) : attack;
    const bool doubled = Random::Range(1, 10) < 2;
    PlayerManager::instance->BeDamaged(doubled ? 2.0 * damage : damage, false);

    if (attackSounds.empty()) return;
    SoundManager::instance->PlaySoundOneShot(Random::Pick(attackSounds));
    BattleArea::instance->playerObject->PlayHurtAnimation();
}

void Enemy::BeDamaged(double amount, const Item* weapon, bool crit) {
    if (dead) return;
    CombatManager& fight = *CombatManager::instance;
    PlayCombatText(amount, weapon, Color::White(), crit);
    // Must come before the subtraction, and leaves out the excess: a hit of 50 on 30 health counts
    // as 30.
    fight.playerDamageDone += std::min(amount, currentHp);
    currentHp -= amount;
    fight.enemyHealthbar->Bump();
    Flinch();
    if (!IsAlive()) Die();
}

// The hurt pose would cut an attack short, and the hero would be spared its hit.
void Enemy::Flinch() {
    motion.Flinch();
    if (!windingUp) controller.SetTrigger("Hurt");
}

void Enemy::PlayCombatText(double amount, const Item* weapon, Color color, bool crit) const {
    CombatManager::instance->PlayCombatFloatingTextOnEnemy(amount, weapon, color, crit);
}

void Enemy::Die() {
    // Sets the flag and tests its old value in one step, so a second call does nothing.
    if (std::exchange(dead, true)) return;
    currentHp = 0;
    controller.SetBool("Dead", true);
    // Has to come before the fade is started below, or it would stop that too.
    StopAllRoutines();
    OnDied();
    // An enemy that has stood down gets no fade, and so doesn't report its death to CombatManager
    // from here.
    if (canAttack) StartRoutine(DelayedFadeOut(kFadeTime, kFadeDelay));
}

void Enemy::StandDown() {
    StopAllRoutines();
    canAttack = false;
}

Routine Enemy::DelayedFadeOut(float fadeTime, float delay) {
    co_await Seconds(delay);
    // With a fade time of 0.5, a frame of 0.05 seconds adds 0.1, so the speed doesn't depend on
    // the frame rate.
    for (double faded = 0; faded < 1; faded += Time::Delta() / fadeTime) {
        figure.SetColor(Color::White().WithAlpha(static_cast<float>(1 - faded)));
        co_await NextFrame();
    }
    HandleMonsterDeath();
}

void Enemy::HandleMonsterDeath() {
    // The manager is given this enemy by reference, so the object is destroyed after the call.
    CombatManager::instance->HandleMonsterDeath(*this);
    object.Destroy();
}

}  // namespace tarnwick
