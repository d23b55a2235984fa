/*
 * Runs four weapon abilities that keep state after they are fired. Activate raises abilityActive,
 * which the charged attack watches in Update and the exploding strikes test at each hit, while
 * restoration counts its heals in a routine.
 */
#include "game/hero/enchants/TimedEnchants.h"

#include "base/Numbers.h"
#include "game/core/player/PlayerManager.h"

namespace tarnwick {
namespace {

constexpr int kHitsBeforeExplosion = 10;

}  // namespace

REGISTER_COMPONENT(ChargedAttackEnchant);
REGISTER_COMPONENT(ExplodingStrikesEnchant);
REGISTER_COMPONENT(FrenziedStrikesEnchant);
REGISTER_COMPONENT(RestorationEnchant);

void ChargedAttackEnchant::FireAbility(Styles style) {
    Activate();
    combatStyle = style;
    damageStored = 0;
    storingDamage = true;
}

// Lowers both flags in one call, so Update does not take this for the end of the charge. Damage
// still stored is dropped.
void ChargedAttackEnchant::Cleanup() {
    WeaponEnchant::Cleanup();
    storingDamage = false;
    damageStored = 0;
}

void ChargedAttackEnchant::Update() {
    if (storingDamage && !abilityActive) UnleashDamage();
}

void ChargedAttackEnchant::UnleashDamage() {
    // Lowered before the hit, so that one charge is unleashed once.
    storingDamage = false;
    // The modifier is a bonus in percent: 200 stored with a modifier of 50 deals 300.
    HitMonster(RoundToEven(damageStored * (enchant.GetActiveModifier() * 0.01f + 1)), true, combatStyle);
    PlayEffect(enchant.unleashEffect);
}

// Once ten hits are counted the next one explodes, and Strike sets the count back to 0.
bool ExplodingStrikesEnchant::ExplodesNextHit() const { return abilityActive && currentStrike >= kHitsBeforeExplosion; }

void ExplodingStrikesEnchant::CountHit() {
    if (abilityActive) ++currentStrike;
}

void ExplodingStrikesEnchant::Strike(double damage, bool crit, Styles style) {
    PlayEffect();
    HitMonster(RoundToEven((enchant.GetActiveModifier() + 100) * 0.01f * damage), crit, style);
    currentStrike = 0;
}

void FrenziedStrikesEnchant::FireAbility(Styles) {
    activeTime = enchant.GetActiveModifier();
    // With no time to run out, it would last the whole fight.
    if (activeTime > 0) Activate();
}

void FrenziedStrikesEnchant::Strike(double damage, bool crit, bool animate, Styles style) {
    HitMonster(2 * damage, crit, style);
    if (animate) PlayEffect();
}

void RestorationEnchant::FireAbility(Styles) {
    Activate();
    // A second use while heals remain starts the count again.
    StopAllRoutines();
    // With one second between heals, an active time of 10 gives 10 heals.
    healsLeft = maxHeals = totalSecondsOfHeals / secondsBetweenHeals;
    StartRoutine(HealOverTime());
}

void RestorationEnchant::Cleanup() {
    WeaponEnchant::Cleanup();
    healsLeft = maxHeals = 0;
}

Routine RestorationEnchant::HealOverTime() {
    while (healsLeft > 0) {
        co_await Seconds(secondsBetweenHeals);
        const Player& hero = PlayerManager::instance->player;
        // A lost fight takes a moment to close, and must stay lost.
        if (hero.currentHp <= 0) co_return;
        // Each heal is an equal share: a modifier of 50 with 200 maximum hitpoints makes 100, or
        // 10 for each of 10 heals. The divisor is above 0, since healsLeft started out equal to
        // it.
        HealHero(enchant.GetActiveModifier() * static_cast<float>(hero.maxHp) * 0.01f / static_cast<float>(maxHeals));
        PlayEffect();
        --healsLeft;
    }
}

}  // namespace tarnwick
