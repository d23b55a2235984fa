#pragma once

#include "game/hero/enchants/WeaponEnchant.h"

// The abilities that last for a number of charges.
namespace tarnwick {

// Firing gives as many charges as the enchant's bonus, and its button counts them down. Each ability keeps its
// counters under its own names; this class runs them.
class CountedEnchant : public WeaponEnchant {
public:
    void FireAbility(Styles style) override;
    void Cleanup() override;
    bool HasCharges() const { return left > 0; }

protected:
    CountedEnchant(const char* enchantId, int& left, int& most) : WeaponEnchant(enchantId), left(left), most(most) {}

    void UseCharge();

private:
    void SetFillAmount() const;

    int& left;
    int& most;
};

// Turns hits on the hero into a shield.
class AbsorptionEnchant : public CountedEnchant, public Single<AbsorptionEnchant> {
public:
    AbsorptionEnchant() : CountedEnchant(Enchant::Absorption, absorbsLeft, maxAbsorbs) {}
    void Absorb(int amount);

    int absorbsLeft = 0;
    int maxAbsorbs = 0;
};

// Blocks hits on the hero.
class EarthenShieldEnchant : public CountedEnchant, public Single<EarthenShieldEnchant> {
public:
    EarthenShieldEnchant() : CountedEnchant(Enchant::EarthenShield, shieldsLeft, maxShields) {}
    void Shield();

    int shieldsLeft = 0;
    int maxShields = 0;
};

// Makes each level of an endless stage count as two.
class ExpedientEnchant : public CountedEnchant, public Single<ExpedientEnchant> {
public:
    ExpedientEnchant() : CountedEnchant(Enchant::Expedient, jumpsLeft, maxJumps) {}
    void Jump() { UseCharge(); }

    int jumpsLeft = 0;
    int maxJumps = 0;
};

}  // namespace tarnwick
