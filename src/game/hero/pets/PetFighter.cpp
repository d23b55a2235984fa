/*
 * Builds the figure of the summoned pet and lets it strike the active enemy at the pace of its
 * attacks per second. The fixed update keeps the time, and StartAttack decides whether there is
 * anything to hit.
 */
#include "game/hero/pets/PetFighter.h"

#include "base/Numbers.h"
#include "base/Random.h"
#include "engine/scene/Runtime.h"
#include "engine/widgets/Animator.h"
#include "game/activities/combat/BattleArea.h"
#include "game/activities/enemies/Enemy.h"
#include "game/core/content/Pet.h"
#include "game/hero/look/Mob.h"

namespace tarnwick {
namespace {

constexpr float kUnarmedDamage = 60;
constexpr int kDoubleHitOdds = 9;

double RollDamage() {
    const float low = Pet::GetMinimumDamage();
    const float high = Pet::GetMaximumDamage();
    float damage = high;
    // Equal bounds need no roll and keep the value set above.
    if (low < high) damage = Random::Range(low, high);
    // A pet with no damage of its own still hits, for up to 60.
    if (low == 0 && high == 0) damage = Random::Range(0.f, kUnarmedDamage);
    if (Random::Range(0, kDoubleHitOdds) == 0) damage *= 2;
    // The talent works on the doubled damage, and rounding comes last.
    return RoundToEven(Pet::WithDamageTalent(damage));
}

}  // namespace

REGISTER_COMPONENT(PetFighter);

PetFighter::PetFighter() : controller(Widget<Animator>()) {}

void PetFighter::Spawn(const Pet& pet, Object& field) {
    const std::string mainSheet = pet.sheet + pet.GetMainSkin().id;
    Instantiate<Mob>("PetFigure", field, {{"sheet", mainSheet}}).SetSkin(pet.sheet, pet.GetAppliedSkin().id);
}

void PetFighter::FixedUpdate() {
    const double late = Time::Now() - attackTime;
    if (late <= 0) return;
    // Counting from when the attack was due keeps the promised pace at any frame rate.
    const double interval = 1 / Pet::GetAttacksPerSecond();
    // With an interval of 0.5, an attack due at 10 and made at 10.02 puts the next at 10.5. If it
    // is made at 13, the next is at 13.5, so missed attacks are not made up.
    attackTime = (late < interval ? attackTime : Time::Now()) + interval;
    StartAttack();
}

void PetFighter::StartAttack() {
    Enemy* monster = BattleArea::instance->activeMonster;
    // The next attack time is already set, so an attack without a target is lost, not saved.
    if (!monster || !monster->IsAlive() || !monster->petCanAttack) return;
    controller.SetTrigger("Attack");
    monster->BeDamaged(RollDamage(), nullptr, false);
}

}  // namespace tarnwick
