/*
 * Defines three weapon abilities that do all their work inside FireAbility: a heavy hit, a heal
 * and a stage jump. Each plays its activation effect and then acts once, with the enchant's active
 * modifier setting the size of the result. None of them calls Activate, so there is no running
 * state to end.
 */
#include "base/Numbers.h"
#include "game/activities/combat/CombatManager.h"
#include "game/core/player/PlayerManager.h"
#include "game/hero/enchants/WeaponEnchant.h"

// The abilities that are over as soon as they are fired.
namespace tarnwick {
namespace {

// One blow worth many average hits.
class BalancedAttackEnchant : public WeaponEnchant {
public:
    BalancedAttackEnchant() : WeaponEnchant(Enchant::BalancedAttack) {}

    void FireAbility(Styles style) override {
        const PlayerManager& hero = *PlayerManager::instance;
        // Accuracy 40 and attack 60 average to 50, so a modifier of 5 hits for 250.
        const double averageHit = SaturatingAdd(hero.GetLowestAccuracy(), hero.GetHighestAttack()) / 2;
        PlayEffect();
        HitMonster(RoundToEven(enchant.GetActiveModifier() * averageHit), true, style);
    }
};

class HealingWatersEnchant : public WeaponEnchant {
public:
    HealingWatersEnchant() : WeaponEnchant(Enchant::HealingWaters) {}

    void FireAbility(Styles) override {
        PlayEffect();
        // The modifier is a percentage: 25 with 400 maximum hitpoints heals 100.
        HealHero(enchant.GetActiveModifier() * static_cast<float>(PlayerManager::instance->player.maxHp) * 0.01f);
    }
};

class StageJumpEnchant : public WeaponEnchant {
public:
    StageJumpEnchant() : WeaponEnchant(Enchant::StageJump) {}

    void FireAbility(Styles) override {
        PlayEffect();
        CombatManager::instance->StageJump(RoundToInt(enchant.GetActiveModifier()));
    }
};

}  // namespace

REGISTER_COMPONENT(BalancedAttackEnchant);
REGISTER_COMPONENT(HealingWatersEnchant);
REGISTER_COMPONENT(StageJumpEnchant);

}  // namespace tarnwick
