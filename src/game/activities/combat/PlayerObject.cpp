/*
 * Drives the hero's animator, body motion and weapon sprite during a fight. Awake builds the
 * avatar and fills the three pointers that the other methods use without a check, so it has to run
 * first. The weapon layer is made once, and SpawnWeapon redraws it for each style.
 */
#include "game/activities/combat/PlayerObject.h"

#include "engine/widgets/Animator.h"
#include "game/activities/combat/FigureMotion.h"
#include "game/core/player/PlayerManager.h"
#include "game/hero/look/CustomizationManager.h"
#include "game/hero/look/SpriteSkin.h"

namespace tarnwick {
namespace {

struct Swing {
    std::string_view trigger;
    // Handed to Lunge as it stands. The sign gives the direction, so RangeHit at -8 moves the
    // opposite way from MeleeHit at 55.
    float reach = 0;
};

// Indexed by the style.
constexpr Swing kSwings[] = {{"MeleeHit", 55}, {"MeleeHit", 55}, {"RangeHit", -8}, {"MagicHit", 12}};

}  // namespace

REGISTER_COMPONENT(PlayerObject);

void PlayerObject::Awake() {
    Object& avatar = CustomizationManager::instance->GetPlayerObjectSprite(PlayerManager::instance->player, object);
    controller = avatar.Get<Animator>();
    motion = &Widget<FigureMotion>();
    weapon = &Instantiate<SpriteSkin>("WeaponLayer", avatar);
}

void PlayerObject::SpawnWeapon(CombatStyles::Styles style) {
    const PlayerManager& hero = *PlayerManager::instance;
    // Null when nothing is worn for the style; the sprite is then drawn in white instead of an
    // item's colour.
    const Item* worn = hero.GetWeapon(style);
    weapon->CreateSprite(SpriteSheet::Find(hero.GetWeaponModel(style)), worn ? worn->color : Color::White());
}

void PlayerObject::PlayWeaponAnimation(CombatStyles::Styles style) {
    const Swing& swing = kSwings[static_cast<int>(style)];
    controller->SetTrigger(swing.trigger);
    motion->Lunge(swing.reach);
}

void PlayerObject::PlayHurtAnimation() {
    motion->Flinch();
    // The flinch above plays in any state, but the trigger is held back during a swing or after a
    // fall, so that it can't break into either.
    if (IsStanding()) controller->SetTrigger("Hurt");
}

void PlayerObject::PlayDeathAnimation() { controller->SetBool("Dead", true); }

// A flinch counts as standing, or an attack made during one would be neither seen nor heard.
bool PlayerObject::IsStanding() const {
    const std::string& state = controller->State().name;
    return state == "Idle" || state == "Hurt";
}

}  // namespace tarnwick
