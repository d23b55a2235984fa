#include "game/activities/combat/BattleArea.h"

#include "engine/widgets/Animator.h"
#include "game/activities/combat/CombatManager.h"
#include "game/activities/combat/PlayerObject.h"
#include "game/activities/enemies/Enemy.h"
#include "game/activities/skilling/Background.h"
#include "game/core/content/ItemDatabase.h"
#include "game/core/player/PlayerManager.h"

namespace tarnwick {
namespace {

// How far the weapon's colour is lightened for its effect.
constexpr float kEffectGlow = 0.4f;

// Removes an effect when it has played.
class DestroyOnExit : public StateBehaviour {
    void OnStateExit(Animator& animator, const AnimatorState&) override { animator.object.Destroy(); }
};

}  // namespace

REGISTER_COMPONENT(BattleArea);

void BattleArea::ShowBackdrop(std::string_view backdrop) {
    Widget<Background>().Show(backdrop.substr(backdrop.rfind('/') + 1));
}

void BattleArea::SpawnPlayer() { playerObject = Instantiate<PlayerObject>("HeroFigure", field); }

void BattleArea::SpawnMonster(const EnemyTemplate& monster, int monsterMultiplier, const EnemyGroup& enemyGroup,
                              int difficulty) {
    Enemy& enemy =
        Instantiate<Enemy>("EnemyFigure", field, {{"component", monster.behaviour}, {"sheet", monster.sheet}});
    // Behind the hero, whom a boss would otherwise hide.
    enemy.object.SetSiblingIndex(0);
    activeMonster = enemy;
    enemy.Initialize(monster);
    enemy.SetDifficulty(enemyGroup, difficulty);
    enemy.SetStats(monsterMultiplier);
}

void BattleArea::PlayWeaponEffect() {
    const CombatStyles::Styles style = CombatManager::instance->playerStyle;
    const Item* weapon = PlayerManager::instance->GetWeapon(style);
    if (!weapon) return;
    // Not on the enemy itself, whose flinch would tint it.
    const Vec2 body{activeMonster->object.Offset().x, field.Size().y / 2 - activeMonster->BodyHeight()};
    mainAttackEffect = SpawnEffect(PlayerManager::instance->GetWeaponEffect(style), field, body,
                                   Lerp(weapon->color, Color::White(), kEffectGlow));
}

Object& BattleArea::SpawnEffect(std::string_view effect, Object& parent, Vec2 position, Color color) {
    Animator& animator = Instantiate<Animator>("CombatEffect", parent, {{"sheet", effect}});
    animator.AddBehaviour("Play", std::make_unique<DestroyOnExit>());
    animator.SetTrigger("Trigger");
    animator.object.SetOffset(position);
    animator.object.SetTint(color);
    return animator.object;
}

void BattleArea::StartWeather(const std::string& itemId) {
    const Item* charm = ItemDatabase::instance->GetItemById(itemId);
    if (!charm) return;
    for (Image* layer : weather.FindAll<Image>()) {
        if (layer->GetSprite() == Sprite::Find(charm->weaponEffect)) layer->SetActive(true);
    }
}

void BattleArea::StopWeather() {
    for (Object* layer : weather.Children()) layer->SetActive(false);
}

}  // namespace tarnwick
