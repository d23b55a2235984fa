#pragma once

#include "base/Numbers.h"
#include "game/hero/enchants/WeaponEnchant.h"

// The abilities that last for a time.
namespace tarnwick {

// Holds the hero's hits back, and deals them all at once, and more, when its time is up.
class ChargedAttackEnchant : public WeaponEnchant, public Single<ChargedAttackEnchant> {
public:
    ChargedAttackEnchant() : WeaponEnchant(Enchant::ChargedAttack) {}
    void FireAbility(Styles style) override;
    void Cleanup() override;
    bool IsStoringDamage() const { return storingDamage; }
    void StoreDamage(double amount) { damageStored += amount; }

private:
    void Update() override;
    void UnleashDamage();

    bool storingDamage = false;
    double damageStored = 0;
    Styles combatStyle = Styles::None;
};

// Counts the hero's hits, and makes the one after every ten explode. The count carries over from fight to fight.
class ExplodingStrikesEnchant : public WeaponEnchant, public Single<ExplodingStrikesEnchant> {
public:
    ExplodingStrikesEnchant() : WeaponEnchant(Enchant::ExplodingStrikes) {}
    void FireAbility(Styles) override { Activate(); }
    bool ExplodesNextHit() const;
    void CountHit();
    void Strike(double damage, bool crit, Styles style);

private:
    int currentStrike = 0;
};

// Doubles the hero's hits for as many seconds as the enchant's bonus.
class FrenziedStrikesEnchant : public WeaponEnchant, public Single<FrenziedStrikesEnchant> {
public:
    FrenziedStrikesEnchant() : WeaponEnchant(Enchant::FrenziedStrikes) {}
    void FireAbility(Styles style) override;
    void Strike(double damage, bool crit, bool animate, Styles style);
};

// Heals the hero a little every second, for as long as the ability lasts.
class RestorationEnchant : public WeaponEnchant {
public:
    RestorationEnchant() : WeaponEnchant(Enchant::Restoration) {}
    void FireAbility(Styles style) override;
    void Cleanup() override;

    const int secondsBetweenHeals = 1;
    const int totalSecondsOfHeals = SaturateToInt(activeTime);
    int healsLeft = 0;
    int maxHeals = 0;

private:
    Routine HealOverTime();
};

}  // namespace tarnwick
