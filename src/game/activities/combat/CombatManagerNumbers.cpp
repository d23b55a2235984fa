#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <tuple>

#include "game/activities/combat/BattleArea.h"
#include "game/activities/combat/CombatFloatingText.h"
#include "game/activities/combat/CombatManager.h"
#include "game/activities/combat/EnemyHealthbar.h"
#include "game/activities/enemies/Enemy.h"
#include "game/ui/feedback/Formatter.h"
#include "game/ui/feedback/PlayerHealthbar.h"

namespace tarnwick {
namespace {

// From the middle of the line that the fighters stand on.
constexpr Vec2 kOverPlayer{-100, -140};
constexpr Vec2 kOverMonster{80, -135};
constexpr Vec2 kOverBoss{0, -160};
constexpr Vec2 kRise{0, -100};
// Where beside the first place a number may start, nearest first, so that those in the air together keep apart.
constexpr Vec2 kFan[] = {{0, 34},  {-60, 17}, {60, 17}, {0, -34},   {-60, -17}, {60, -17}, {0, 68},  {-60, 51},
                         {60, 51}, {-120, 0}, {120, 0}, {-120, 34}, {120, 34},  {-60, 85}, {60, 85}, {0, 102}};
// About what the longest number takes, before a critical hit doubles it.
constexpr Vec2 kNumberExtent{120, 30};
// Over one fighter only a few numbers are read at once. A new one leaves the one before it this long to go, the one
// before that less, and those older still go at once.
constexpr double kTimeLeftToOlder[] = {0.6, 0.3};
constexpr double kGone = 0.1;

// How far a number at `place` would keep clear of those already rising. They all rise alike, so a number that starts
// clear of the others stays clear.
float Clearance(Vec2 place, Vec2 extent, const std::vector<CombatFloatingText*>& pool) {
    float clearance = std::numeric_limits<float>::max();
    for (const CombatFloatingText* other : pool) {
        if (!other->InUse()) continue;
        const Vec2 distance = place - other->Position();
        const Vec2 room = (extent + other->Extent()) * 0.5f;
        clearance = std::min(clearance, std::max(std::abs(distance.x) - room.x, std::abs(distance.y) - room.y));
    }
    return clearance;
}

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
    // The nearest place that is clear, or else the one that is least crowded.
    Vec2 from = start;
    float best = Clearance(from, extent, combatFloatingTextPool);
    for (const Vec2 step : kFan) {
        if (best >= 0) break;
        const Vec2 place = start + step;
        if (std::abs(place.x) > reach || place.y < highest || place.y > lowest) continue;
        const float clearance = Clearance(place, extent, combatFloatingTextPool);
        if (clearance > best) std::tie(from, best) = std::tuple(place, clearance);
    }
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
