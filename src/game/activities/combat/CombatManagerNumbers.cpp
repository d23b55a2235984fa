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
// Numbers that are in the air together take different paths.
constexpr Vec2 kFan[] = {{0, 0}, {-34, 26}, {30, 44}, {-18, 62}, {22, -18}};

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
    for (size_t i = 0; i < combatFloatingTextPool.size(); ++i) {
        CombatFloatingText& number = *combatFloatingTextPool[i];
        if (number.InUse()) continue;
        const Vec2 from = start + kFan[i % std::size(kFan)];
        return number.PlayAnimation(" " + Formatter::FormatNumber(amount), weapon, from, from + kRise, color, crit);
    }
}

}  // namespace tarnwick
