#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace tarnwick {

class Enemy;
class PlayerObject;
struct EnemyGroup;
struct EnemyTemplate;

// The scene of a fight: the hero, the one enemy, their effects and the weather.
class BattleArea : public Component, public Single<BattleArea> {
public:
    // The folder of a backdrop's layers.
    void ShowBackdrop(std::string_view backdrop);
    void SpawnPlayer();
    void SpawnMonster(const EnemyTemplate& monster, int monsterMultiplier, const EnemyGroup& enemyGroup,
                      int difficulty);
    // Removes every figure and effect.
    void Clear() { field.DestroyChildren(); }

    void PlayWeaponEffect();
    // These play a sheet of Effects/ once over that fighter, who must be on the field. The effect then removes itself.
    Object& SpawnEffectOnHero(std::string_view effect);
    Object& SpawnEffectOnMonster(std::string_view effect);

    void StartWeather(const std::string& itemId);
    void StopWeather();

    // Null outside fights. A slain enemy stays the active one until it has faded.
    Weak<Enemy> activeMonster;
    Weak<PlayerObject> playerObject;
    // The hero's weapon effect, for as long as it plays.
    Weak<Object> mainAttackEffect;

private:
    // That far from the middle of the field, and not on a figure, whose flinch would tint it.
    Object& SpawnEffect(std::string_view effect, Vec2 position);

    // The figures stand on its lower edge.
    Object& field = Widget<Object>("field");
    Object& weather = Widget<Object>("weather");
};

}  // namespace tarnwick
