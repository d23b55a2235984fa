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
    // Plays a sheet of Effects/ once, that far from the middle of `parent`. The effect then removes itself.
    Object& SpawnEffect(std::string_view effect, Object& parent, Vec2 position, Color color = Color::White());

    void StartWeather(const std::string& itemId);
    void StopWeather();

    // Null outside fights. A slain enemy stays the active one until it has faded.
    Weak<Enemy> activeMonster;
    Weak<PlayerObject> playerObject;
    // The hero's weapon effect, for as long as it plays.
    Weak<Object> mainAttackEffect;

private:
    // The figures stand on its lower edge.
    Object& field = Widget<Object>("field");
    Object& weather = Widget<Object>("weather");
};

}  // namespace tarnwick
