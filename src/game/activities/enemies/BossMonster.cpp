/*
 * Gives a boss phases in which hits don't hurt it but shield, reflect, leech or heal. BeginPhase
 * sets the active effect, which BeDamaged looks at to choose between the normal path in Enemy and
 * the effect's own. EndPhase restores the bar colour and the pet's attacks, and OnDied uses it to
 * clear a phase cut short by death.
 */
#include "game/activities/enemies/BossMonster.h"

#include <algorithm>

#include "base/Numbers.h"
#include "base/Random.h"
#include "game/activities/combat/CombatManager.h"
#include "game/activities/combat/EnemyHealthbar.h"
#include "game/core/player/PlayerManager.h"
#include "game/ui/sound/SoundManager.h"
#include "game/ui/windows/InterfaceManager.h"

namespace tarnwick {
namespace {

// What the player sees and hears of an effect: the colour serves both the health bar and the
// combat text, one sound opens the phase and the other answers each hit.
struct EffectLook {
    Color color;
    std::string_view aura;
    std::string_view activatingSound;
    std::string_view activeSound;
};

// Indexed by the effect.
constexpr EffectLook kLooks[] = {
    {InterfaceManager::hpShieldingColor, "Auras/Shield", "Sounds/shieldActivating", "Sounds/shieldActive"},
    {InterfaceManager::hpReflectingColor, "Auras/Reflect", "Sounds/reflectActivating", "Sounds/reflectActive"},
    {InterfaceManager::hpLeechingColor, "Auras/Leech", "Sounds/leechActivating", "Sounds/leechActive"},
    {InterfaceManager::hpHealingColor, "Auras/Heal", "Sounds/healActivating", "Sounds/healActive"},
};

// A reflected or leeched hit of 500 costs the hero 500 / 100 = 5.
constexpr double kReflectDivisor = 100;
constexpr double kLeechDivisor = 10;

const EffectLook& LookOf(BossMonster::Effect effect) { return kLooks[static_cast<int>(effect)]; }

void PlaySound(std::string_view path) { SoundManager::instance->PlaySoundOneShot(AudioClip::Find(path)); }

}  // namespace

Enemy::Styles BossMonster::GetRandomWeakness(bool includeNone, bool allowRepeats, int noneSkipChance) const {
    // With a skip chance of 0, None stays in the draw whenever includeNone is set.
    const bool mayBeNone = includeNone && Random::Range(0, 100) >= noneSkipChance;
    // The draw is a range of enum values, so None has to sit just below Melee for the lower bound
    // to take it in or leave it out.
    const int lowest = static_cast<int>(mayBeNone ? Styles::None : Styles::Melee);
    Styles drawn;
    do {
        drawn = static_cast<Styles>(Random::Range(lowest, static_cast<int>(CombatStyles::kNames.size())));
    } while (!allowRepeats && drawn == weakAgainst);
    return drawn;
}

void BossMonster::SetRandomWeakness(bool includeNone, bool allowRepeats, int noneSkipChance) {
    weakAgainst = GetRandomWeakness(includeNone, allowRepeats, noneSkipChance);
}

Weak<Object> BossMonster::BeginPhase(Effect effect) {
    const EffectLook& look = LookOf(effect);
    activeEffect = effect;
    petCanAttack = false;
    CombatManager::instance->enemyHealthbar->SetColor(look.color);
    PlaySound(look.activatingSound);
    return Instantiate("BossAura", object, {{"sheet", look.aura}});
}

// Harmless when no phase is on: the same resting values are set again, and an empty aura is passed
// over.
void BossMonster::EndPhase(Weak<Object> aura) {
    activeEffect.reset();
    petCanAttack = true;
    CombatManager::instance->enemyHealthbar->SetColor(InterfaceManager::hpBaseColor);
    if (aura) aura->Destroy();
}

// Dying stops the routines first, so one that was waiting to end its phase can't do so, and the
// aura is found by name instead.
void BossMonster::OnDied() {
    while (Object* aura = object.Find("BossAura")) EndPhase(aura);
}

void BossMonster::BeDamaged(double amount, const Item* weapon, bool crit) {
    // From here on the boss loses no health, and the hit is not added to the hero's damage done.
    if (!activeEffect) return Enemy::BeDamaged(amount, weapon, crit);

    const Effect effect = *activeEffect;
    if (effect == Effect::Heal) Heal(amount);
    // Rounds halves to the even number: a hit of 25 heals 2, a hit of 35 heals 4.
    if (effect == Effect::Leech) Heal(RoundToEven(amount / kLeechDivisor));
    if (effect == Effect::Reflect || effect == Effect::Leech) {
        PlayerManager::instance->BeDamaged(amount / kReflectDivisor, false);
    }
    // A shielded hit shows as 0; the others show their full amount, in the effect's colour.
    PlayCombatText(effect == Effect::Shield ? 0 : amount, weapon, LookOf(effect).color, crit);
    PlaySound(LookOf(effect).activeSound);
}

// Healing stops at the maximum: 90 of 100 health and a heal of 30 give 100.
void BossMonster::Heal(double amount) { currentHp = std::min(currentHp + amount, maxHp); }

}  // namespace tarnwick
