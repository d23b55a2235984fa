#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

#include "game/activities/combat/BattleArea.h"
#include "game/activities/combat/CombatFloatingText.h"
#include "game/activities/combat/CombatManager.h"
#include "game/activities/enemies/Enemy.h"
#include "game/ui/feedback/Formatter.h"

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

void CombatManager::PlayFloatingText(Vec2 start, double amount, const Item* weapon, Color color, bool crit) {
    const auto free = std::ranges::find_if_not(combatFloatingTextPool, &CombatFloatingText::InUse);
    if (free == combatFloatingTextPool.end()) return;
    const Vec2 extent = kNumberExtent * (crit ? 2.f : 1.f);
    // The places are measured from the middle of the field, and a number must not run off its side.
    const float reach = combatFloatingTextAnchor.Size().x / 2 - extent.x / 2;
    // The nearest place that is clear, or else the one that is least crowded.
    Vec2 from = start;
    float best = Clearance(from, extent, combatFloatingTextPool);
    for (const Vec2 step : kFan) {
        if (best >= 0) break;
        const Vec2 place = start + step;
        if (std::abs(place.x) > reach) continue;
        const float clearance = Clearance(place, extent, combatFloatingTextPool);
        if (clearance > best) std::tie(from, best) = std::tuple(place, clearance);
    }
    (*free)->PlayAnimation(" " + Formatter::FormatNumber(amount), weapon, from, from + kRise, color, crit);
}

}  // namespace tarnwick
