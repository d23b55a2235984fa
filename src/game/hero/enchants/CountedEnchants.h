#pragma once

#include "game/hero/enchants/WeaponEnchant.h"

// The abilities that last for a number of charges.
namespace tarnwick {

// Firing gives as many charges as the enchant's bonus, and its button counts them down.
class CountedEnchant : public WeaponEnchant {
public:
    void FireAbility(Styles style) override;
    void Cleanup() override;
    bool HasCharges() const { return chargesLeft > 0; }

protected:
    using WeaponEnchant::WeaponEnchant;

    void UseCharge();

private:
    void SetFillAmount() const;

    int chargesLeft = 0;
    int maxCharges = 0;
};

// Turns hits on the hero into a shield.
class AbsorptionEnchant : public CountedEnchant, public Single<AbsorptionEnchant> {
public:
    AbsorptionEnchant() : CountedEnchant(Enchant::Absorption) {}
    void Absorb(int amount);
};

// Blocks hits on the hero.
class EarthenShieldEnchant : public CountedEnchant, public Single<EarthenShieldEnchant> {
public:
    EarthenShieldEnchant() : CountedEnchant(Enchant::EarthenShield) {}
    void Shield();
};

// Makes each level of an endless stage count as two.
class ExpedientEnchant : public CountedEnchant, public Single<ExpedientEnchant> {
public:
    ExpedientEnchant() : CountedEnchant(Enchant::Expedient) {}
    void Jump() { UseCharge(); }
};

}  // namespace tarnwick
