/*
 * Resolves the blows of a fight in both directions. DoDamage rolls the hero's hit, may heal from
 * it, and hands it either to the first enchant that claims it or to the monster. BeDamaged lowers
 * an incoming blow by the defence, lets a charged enchant take it whole, and otherwise spends the
 * hero's layers of hit points until none are left and Die ends the fight as lost.
 */
#include <algorithm>

#include "base/Numbers.h"
#include "base/Random.h"
#include "game/activities/combat/BattleArea.h"
#include "game/activities/combat/CombatManager.h"
#include "game/activities/combat/CombatRules.h"
#include "game/activities/combat/PlayerObject.h"
#include "game/activities/enemies/Enemy.h"
#include "game/core/content/ItemDatabase.h"
#include "game/core/content/Talent.h"
#include "game/core/player/PlayerManager.h"
#include "game/hero/enchants/CountedEnchants.h"
#include "game/hero/enchants/TimedEnchants.h"
#include "game/ui/feedback/PlayerHealthbar.h"
#include "game/ui/sound/SoundManager.h"

namespace tarnwick {
namespace {

using Styles = CombatStyles::Styles;

constexpr int kBareHandsLimit = 60;
// In percent.
constexpr int kPartialDefenceChance = 50;
// Indexed by the style.
constexpr const char* kDamageTalents[] = {"", Talent::MeleeDamage, Talent::RangeDamage, Talent::MagicDamage};

struct Hit {
    double amount = 0;
    bool critical = false;
};

Hit RollHit(const PlayerManager& hero, Styles style, const Enemy& monster) {
    const bool critical = Random::Range(0.f, 100.f) <= hero.player.criticalChance;
    // Bare hands ignore attack, accuracy, weakness and talents, and their hit is never marked
    // critical.
    if (style == Styles::None) return {static_cast<double>(Random::Range(0, kBareHandsLimit))};

    const int accuracy = hero.GetAccuracy(style);
    const int attack = hero.GetAttack(style);
    // Accuracy is the lower bound of the roll: with accuracy 40 and attack 100 it runs from 40 to
    // 100, and from accuracy 100 upwards it is always 100. The added 1 lets the full attack come
    // up, and saturating keeps it from overflowing.
    const int roll = accuracy < attack ? Random::Range(accuracy, SaturatingAdd(attack, 1)) : attack;
    const double rank = hero.GetTalentRank(kDamageTalents[static_cast<int>(style)]);
    return {CombatRules::HeroDamage(roll, monster.weakAgainst == style, critical, rank), critical};
}

// False while the last attack is still showing.
bool ShowAttack(Styles style, const Item* weapon) {
    BattleArea& area = *BattleArea::instance;
    if (area.mainAttackEffect || !area.playerObject->IsStanding()) return false;
    area.PlayWeaponEffect();
    area.playerObject->PlayWeaponAnimation(style);
    SoundManager::instance->PlayWeaponSound(weapon);
    return true;
}

// Gives the damage that the layer could not take.
int Spend(int& layer, int damage) {
    // A layer of 30 takes 30 of 50 damage and passes on 20. An empty or negative layer takes
    // nothing. The damage must not be negative, since it is the upper bound of the clamp.
    const int taken = std::clamp(layer, 0, damage);
    layer -= taken;
    return damage - taken;
}

}  // namespace

void PlayerManager::DoDamage() {
    Enemy& monster = *BattleArea::instance->activeMonster;
    if (!monster.IsAlive()) return;
    const Styles style = CombatManager::instance->playerStyle;
    const Item* weapon = GetWeapon(style);
    const Hit hit = RollHit(*this, style, monster);

    const Enchant* leeching = ItemDatabase::instance->GetEnchantById(Enchant::Leeching);
    // The heal comes before the enchants below, so a hit that one of them takes over still heals.
    if (leeching && static_cast<float>(Random::Range(0, 100)) < leeching->chance) {
        RestoreHp(CombatRules::LeechHeal(hit.amount, leeching->GetActiveModifier()));
    }
    // Only the show is skipped while the last attack is still visible; the hit itself counts in
    // either case.
    const bool animate = ShowAttack(style, weapon);

    ChargedAttackEnchant& charged = *ChargedAttackEnchant::instance;
    FrenziedStrikesEnchant& frenzied = *FrenziedStrikesEnchant::instance;
    ExplodingStrikesEnchant& exploding = *ExplodingStrikesEnchant::instance;
    // The order sets the priority: the first enchant that claims the hit ends the method, so the
    // monster is not damaged here and CountHit counts plain hits alone.
    if (charged.IsStoringDamage()) return charged.StoreDamage(hit.amount);
    if (frenzied.abilityActive) return frenzied.Strike(hit.amount, hit.critical, animate, style);
    if (exploding.ExplodesNextHit()) return exploding.Strike(hit.amount, hit.critical, style);
    monster.BeDamaged(hit.amount, weapon, hit.critical, style);
    exploding.CountHit();
}

void PlayerManager::BeDamaged(double rawAmount, bool ignoresArmor) {
    const int defence =
        Random::Range(0, 100) < kPartialDefenceChance ? Random::Range(0, player.defence) : player.defence;
    const int damage = CombatRules::DamageTaken(rawAmount, ignoresArmor ? 0 : defence);
    // A charge takes the whole blow, so neither hit points nor combat text change. Absorption goes
    // first, and the shield's charges are left alone while it has any.
    if (AbsorptionEnchant::instance->HasCharges()) return AbsorptionEnchant::instance->Absorb(damage);
    if (EarthenShieldEnchant::instance->HasCharges()) return EarthenShieldEnchant::instance->Shield();

    // The inner call runs first. With shield 20, temporary 10 and current 100, a blow of 50
    // empties the shield, then the temporary points, and the last 20 leave 80.
    player.currentHp = SaturatingAdd(player.currentHp, -Spend(player.tempHp, Spend(player.shieldHp, damage)));
    PlayCombatText(damage, Color::White());
    CombatManager::instance->playerHealthbar->Bump();
    if (player.currentHp <= 0) Die();
}

void PlayerManager::Die() {
    // The last blow can take the hit points below zero.
    player.currentHp = 0;
    BattleArea::instance->playerObject->PlayDeathAnimation();
    CombatManager::instance->HandleCombatEnd(false);
}

void PlayerManager::PlayCombatText(double amount, Color color) {
    CombatManager::instance->PlayCombatFloatingTextOnPlayer(amount, color);
}

}  // namespace tarnwick
