#pragma once

#include "engine/scene/Component.h"
#include "game/core/content/CombatStyles.h"
#include "game/core/content/Enchant.h"

namespace tarnwick {

// The ability that a weapon enchant gives in a fight. Its button fires it, and ends one that lasts a set time.
class WeaponEnchant : public Component {
public:
    using Styles = CombatStyles::Styles;

    virtual void FireAbility(Styles style) = 0;
    // At the end of every fight.
    virtual void Cleanup();

    const Enchant& enchant;
    bool abilityActive = false;
    // In seconds of game time; 0 for an ability that ends by itself.
    float activeTime = enchant.activeTime;
    double activeStartTime = 0;

protected:
    explicit WeaponEnchant(const char* enchantId);

    // Plays the effect and marks the ability as running.
    void Activate();
    void PlayEffect() const { PlayEffect(enchant.activationEffect); }
    static void PlayEffect(const Enchant::Effect& effect);
    static void HitMonster(double amount, bool crit, Styles style);
    static void HealHero(float amount);
};

}  // namespace tarnwick
