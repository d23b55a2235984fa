#include <algorithm>
#include <functional>
#include <limits>

#include "game/activities/combat/BattleArea.h"
#include "game/activities/combat/CombatFloatingText.h"
#include "game/activities/combat/CombatManager.h"
#include "game/activities/combat/EnemyHealthbar.h"
#include "game/activities/enemies/Enemy.h"
#include "game/ui/feedback/Formatter.h"
#include "game/ui/feedback/KeepApart.h"
#include "game/ui/feedback/PlayerHealthbar.h"

namespace tarnwick {
namespace {

// From the middle of the line that the fighters stand on.
constexpr Vec2 kOverPlayer{-100, -140};
constexpr Vec2 kOverMonster{80, -135};
constexpr Vec2 kOverBoss{0, -160};
constexpr Vec2 kRise{0, -100};
// Where beside the first place a number may start, nearest first: across about half a number, down a number and a
// little more.
constexpr Vec2 kFanStep{60, 34};
// About what the longest number takes, before a critical hit doubles it.
constexpr Vec2 kNumberExtent{120, 30};
// Over one fighter only a few numbers are read at once. A new one leaves the one before it this long to go, the one
// before that less, and those older still go at once.
constexpr double kTimeLeftToOlder[] = {0.6, 0.3};
constexpr double kGone = 0.1;

// Hurries the numbers that rise over the fighter at `fighter`, the older the more.
void MakeRoomOver(Vec2 fighter, const std::vector<CombatFloatingText*>& pool) {
    std::vector<CombatFloatingText*> over;
    for (CombatFloatingText* number : pool) {
        if (number->InUse() && number->fighter == fighter) over.push_back(number);
    }
    std::ranges::sort(over, std::greater{}, &CombatFloatingText::PlayedAt);
    for (size_t i = 0; i < over.size(); ++i) {
        over[i]->Hurry(i < std::size(kTimeLeftToOlder) ? kTimeLeftToOlder[i] : kGone);
    }
}

}  // namespace

void CombatManager::FillFloatingTextPool() {
    for (int i = 0; i < floatingTextPoolSize; ++i) {
        combatFloatingTextPool.push_back(&Instantiate<CombatFloatingText>("CombatNumber", combatFloatingTextAnchor));
    }
}

void CombatManager::PlayCombatFloatingTextOnPlayer(double amount, Color color) {
    PlayFloatingText(kOverPlayer, amount, nullptr, color, false);
}

void CombatManager::PlayCombatFloatingTextOnEnemy(double amount, const Item* weapon, Color color, bool crit) {
    const Enemy* enemy = BattleArea::instance->activeMonster;
    PlayFloatingText(enemy && enemy->IsBoss() ? kOverBoss : kOverMonster, amount, weapon, color, crit);
}

void CombatManager::PlayFloatingText(Vec2 fighter, double amount, const Item* weapon, Color color, bool crit) {
    MakeRoomOver(fighter, combatFloatingTextPool);
    const auto free = std::ranges::find_if_not(combatFloatingTextPool, &CombatFloatingText::InUse);
    if (free == combatFloatingTextPool.end()) return;
    const Vec2 extent = kNumberExtent * (crit ? 2.f : 1.f);
    // The places are measured from the middle of the field, and a number must not run off its side.
    const float reach = combatFloatingTextAnchor.Size().x / 2 - extent.x / 2;
    const auto [highest, lowest] = NumberHeights(extent);
    const Vec2 start{fighter.x, std::clamp(fighter.y, highest, std::max(highest, lowest))};
    std::vector<Airborne> inAir;
    for (const CombatFloatingText* other : combatFloatingTextPool) {
        if (other->InUse()) inAir.push_back({other->Position(), other->Extent()});
    }
    const Vec2 from = KeepApart(start, extent, kFanStep, {.reach = reach, .highest = highest, .lowest = lowest}, inAir);
    (*free)->fighter = fighter;
    (*free)->PlayAnimation(" " + Formatter::FormatNumber(amount), weapon, from, from + kRise, color, crit);
}

// A number stands on its place and grows from its middle, and all the way up it keeps below the enemy's card and above
// the hero's health bar.
std::pair<float, float> CombatManager::NumberHeights(Vec2 extent) const {
    const Rect field = combatFloatingTextAnchor.ScreenRect();
    const float unitsPerPixel = field.width > 0 ? combatFloatingTextAnchor.Size().x / field.width : 1;
    const auto fromFieldLine = [&](float screenY) { return (screenY - field.Bottom()) * unitsPerPixel; };
    const float ceiling = enemyHealthbar ? fromFieldLine(enemyHealthbar->object.ScreenRect().Bottom())
                                         : -std::numeric_limits<float>::max();
    const float floor =
        playerHealthbar ? fromFieldLine(playerHealthbar->object.ScreenRect().y) : std::numeric_limits<float>::max();
    const float middle = kNumberExtent.y / 2;
    return {ceiling - kRise.y + middle + extent.y / 2, floor + middle - extent.y / 2};
}

}  // namespace tarnwick
