/*
 * Gives the weapon abilities their shared start, stop, effects, damage and healing. The
 * constructor ties an ability to its enchant, Activate starts it and notes the time, and Cleanup
 * stops its routines and lowers the flag.
 */
#include "game/hero/enchants/WeaponEnchant.h"

#include "base/Numbers.h"
#include "engine/scene/Runtime.h"
#include "game/activities/combat/BattleArea.h"
#include "game/activities/enemies/Enemy.h"
#include "game/core/content/ItemDatabase.h"
#include "game/core/player/PlayerManager.h"
#include "game/ui/sound/SoundManager.h"
#include "game/ui/windows/InterfaceManager.h"

namespace tarnwick {
namespace {

// Throws on an unknown id, because the enchant member is a reference and cannot be null. The
// database must exist before an ability is built.
const Enchant& Require(const std::string& enchantId) {
    const Enchant* enchant = ItemDatabase::instance->GetEnchantById(enchantId);
    if (!enchant) throw ContentError("Enchants: an ability needs the enchant \"" + enchantId + "\"");
    return *enchant;
}

}  // namespace

WeaponEnchant::WeaponEnchant(const char* enchantId) : enchant(Require(enchantId)) {}

void WeaponEnchant::Cleanup() {
    StopAllRoutines();
    // The start time is left as it was, so it has meaning only while this flag is up.
    abilityActive = false;
}

void WeaponEnchant::Activate() {
    PlayEffect();
    abilityActive = true;
    activeStartTime = Time::Now();
}

// The picture and the sound are each optional.
void WeaponEnchant::PlayEffect(const Enchant::Effect& effect) {
    BattleArea& area = *BattleArea::instance;
    const bool onHero = effect.animationParent == Enchant::Effect::SpawnParent::Player;
    if (!effect.animation.empty() && onHero) area.SpawnEffectOnHero(effect.animation);
    // With no active monster the picture is skipped, but the sound below is still requested.
    if (!effect.animation.empty() && !onHero && area.activeMonster) area.SpawnEffectOnMonster(effect.animation);
    SoundManager::instance->PlaySoundOneShot(effect.soundEffect);
}

void WeaponEnchant::HitMonster(double amount, bool crit, Styles style) {
    Enemy* monster = BattleArea::instance->activeMonster;
    // A hit that comes when the monster is gone or dead is lost, as can happen to a stored charge.
    if (monster && monster->IsAlive()) monster->BeDamaged(amount, nullptr, crit, style);
}

void WeaponEnchant::HealHero(float amount) {
    // Rounded once, so that the number shown is the number passed to RestoreHp.
    const int heal = RoundToInt(amount);
    PlayerManager::instance->RestoreHp(heal);
    PlayerManager::instance->PlayCombatText(heal, InterfaceManager::hpHealingColor);
}

}  // namespace tarnwick
