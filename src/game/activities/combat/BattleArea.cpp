/*
 * Builds the scene of a fight under one field object: the hero with an optional pet, then the
 * enemies, and effects over both. Spawning stores weak references to the fighters, and the effect
 * methods read their positions from these, so a fighter must be spawned before an effect is played
 * on it. The weather works apart from this, by switching existing layers on and off.
 */
#include "game/activities/combat/BattleArea.h"

#include "engine/widgets/Animator.h"
#include "game/activities/combat/CombatManager.h"
#include "game/activities/combat/PlayerObject.h"
#include "game/activities/enemies/Enemy.h"
#include "game/activities/skilling/Background.h"
#include "game/core/content/ItemDatabase.h"
#include "game/core/content/PetDatabase.h"
#include "game/core/player/PlayerManager.h"
#include "game/hero/pets/PetFighter.h"

namespace tarnwick {
namespace {

// How far the weapon's colour is lightened for its effect.
constexpr float kEffectGlow = 0.4f;
// The middle of the hero, above the lower edge of the field.
constexpr float kHeroBodyHeight = 78;

// Removes an effect when it has played.
class DestroyOnExit : public StateBehaviour {
    void OnStateExit(Animator& animator, const AnimatorState&) override { animator.object.Destroy(); }
};

}  // namespace

REGISTER_COMPONENT(BattleArea);

void BattleArea::ShowBackdrop(std::string_view backdrop) {
    // Keeps what follows the last slash, so "a/b/forest" gives "forest". Without a slash, npos + 1
    // wraps to 0 and the whole name is used.
    Widget<Background>().Show(backdrop.substr(backdrop.rfind('/') + 1));
}

void BattleArea::SpawnPlayer() {
    playerObject = Instantiate<PlayerObject>("HeroFigure", field);
    const Pet* pet = PetDatabase::instance->GetPetById(PlayerManager::instance->player.activePet);
    if (pet) PetFighter::Spawn(*pet, field);
}

void BattleArea::SpawnMonster(const EnemyTemplate& monster, int monsterMultiplier, const EnemyGroup& enemyGroup,
                              int difficulty) {
    Enemy& enemy =
        Instantiate<Enemy>("EnemyFigure", field, {{"component", monster.behaviour}, {"sheet", monster.sheet}});
    // Behind the hero, whom a boss would otherwise hide.
    enemy.object.SetSiblingIndex(0);
    activeMonster = enemy;
    enemy.Initialize(monster);
    enemy.SetDifficulty(enemyGroup, difficulty);
    // The multiplier is the level on an endless stage and 1 on the others.
    enemy.SetStats(monsterMultiplier);
}

void BattleArea::PlayWeaponEffect() {
    const CombatStyles::Styles style = CombatManager::instance->playerStyle;
    const Item* weapon = PlayerManager::instance->GetWeapon(style);
    if (!weapon) return;
    Object& effect = SpawnEffectOnMonster(PlayerManager::instance->GetWeaponEffect(style));
    // A colour channel of 0.5 becomes 0.7, which is 40% of the way to white.
    effect.SetTint(Lerp(weapon->color, Color::White(), kEffectGlow));
    mainAttackEffect = effect;
}

Object& BattleArea::SpawnEffectOnHero(std::string_view effect) {
    // Half the field's height is its lower edge, and subtracting moves up from there: in a field
    // 400 high the effect sits at 200 - 78 = 122.
    return SpawnEffect(effect, {playerObject->object.Offset().x, field.Size().y / 2 - kHeroBodyHeight});
}

Object& BattleArea::SpawnEffectOnMonster(std::string_view effect) {
    return SpawnEffect(effect, {activeMonster->object.Offset().x, field.Size().y / 2 - activeMonster->BodyHeight()});
}

Object& BattleArea::SpawnEffect(std::string_view effect, Vec2 position) {
    Animator& animator = Instantiate<Animator>("CombatEffect", field, {{"sheet", effect}});
    // The effect is destroyed on leaving the Play state, so whoever keeps the returned object
    // needs a weak reference, as mainAttackEffect is.
    animator.AddBehaviour("Play", std::make_unique<DestroyOnExit>());
    animator.SetTrigger("Trigger");
    animator.object.SetOffset(position);
    return animator.object;
}

void BattleArea::StartWeather(const std::string& itemId) {
    const Item* charm = ItemDatabase::instance->GetItemById(itemId);
    if (!charm) return;
    for (Image* layer : weather.FindAll<Image>()) {
        // Layers that do not match stay as they are, so a second charm adds its weather to the
        // first until StopWeather.
        if (layer->GetSprite() == Sprite::Find(charm->weaponEffect)) layer->SetActive(true);
    }
}

void BattleArea::StopWeather() {
    for (Object* layer : weather.Children()) layer->SetActive(false);
}

}  // namespace tarnwick
