/*
 * Keeps the charge count of abilities that end by use: FireAbility fills it, Absorb, Shield and
 * Jump each take one through UseCharge, and SetFillAmount shows the rest on the ability buttons of
 * the enchant's slot.
 */
#include "game/hero/enchants/CountedEnchants.h"

#include "base/Numbers.h"
#include "game/activities/combat/AbilityButton.h"
#include "game/core/ObjectManager.h"
#include "game/core/player/PlayerManager.h"
#include "game/ui/windows/InterfaceManager.h"

namespace tarnwick {

REGISTER_COMPONENT(AbsorptionEnchant);
REGISTER_COMPONENT(EarthenShieldEnchant);
REGISTER_COMPONENT(ExpedientEnchant);

void CountedEnchant::FireAbility(Styles) {
    Activate();
    chargesLeft = maxCharges = RoundToInt(enchant.GetActiveModifier());
    SetFillAmount();
}

void CountedEnchant::Cleanup() {
    WeaponEnchant::Cleanup();
    chargesLeft = 0;
}

void CountedEnchant::UseCharge() {
    PlayEffect();
    if (--chargesLeft <= 0) abilityActive = false;
    SetFillAmount();
}

void CountedEnchant::SetFillAmount() const {
    // With 2 of 5 charges left the fill is 1 - 0.4 = 0.6. Without charges it is 1, which also
    // avoids dividing by a `maxCharges` of zero.
    const float spent = HasCharges() ? 1 - static_cast<float>(chargesLeft) / static_cast<float>(maxCharges) : 1;
    const Item::SlotType slot = PlayerManager::instance->GetEnchantSlot(enchant);
    for (AbilityButton* button : ObjectManager::instance->GetAbilityButtons(slot)) {
        button->SetFillAmount(spent, NumberText(chargesLeft));
    }
}

void AbsorptionEnchant::Absorb(int amount) {
    PlayerManager& hero = *PlayerManager::instance;
    hero.PlayCombatText(amount, InterfaceManager::hpHealingColor);
    // The sum stops at the type's limit instead of overflowing.
    hero.player.shieldHp = SaturatingAdd(hero.player.shieldHp, amount);
    UseCharge();
}

void EarthenShieldEnchant::Shield() {
    PlayerManager::instance->PlayCombatText(0, InterfaceManager::hpShieldingColor);
    UseCharge();
}

}  // namespace tarnwick
