#pragma once

#include <optional>

#include "game/activities/enemies/Enemy.h"

namespace tarnwick {

// An enemy whose weakness can change, and which has phases in which it turns the hero's hits to its own use.
class BossMonster : public Enemy {
public:
    enum class Effect { Shield, Reflect, Leech, Heal };

    // Bosses are tall, so their health bar stands higher than a monster's.
    static constexpr float healthbarY = 0;

    bool IsBoss() const override { return true; }
    using Enemy::BeDamaged;
    void BeDamaged(double amount, const Item* weapon, bool crit) override;

    // `noneSkipChance` is the chance, in percent, that None is left out of the draw after all.
    Styles GetRandomWeakness(bool includeNone, bool allowRepeats, int noneSkipChance) const;
    void SetRandomWeakness(bool includeNone, bool allowRepeats, int noneSkipChance);

    // What hits do at present in place of hurting the boss.
    std::optional<Effect> ActiveEffect() const { return activeEffect; }

protected:
    // Gives the phase's aura, which the caller hands back when the phase is over.
    Weak<Object> BeginPhase(Effect effect);
    void EndPhase(Weak<Object> aura);

private:
    void OnDied() override;
    void Heal(double amount);

    std::optional<Effect> activeEffect;
};

}  // namespace tarnwick
