#include "game/activities/combat/CombatFloatingText.h"
#include "game/activities/combat/CombatManager.h"
#include "game/ui/feedback/Formatter.h"

namespace tarnwick {
namespace {

constexpr int kFloatingTextPoolSize = 100;
// From the middle of the line that the fighters stand on.
constexpr float kPlayerX = -100;
constexpr float kEnemyX = 80;
constexpr float kInitialY = -120;
constexpr float kFinalY = -220;
// Numbers that are in the air together take different paths.
constexpr Vec2 kFan[] = {{0, 0}, {-34, 26}, {30, 44}, {-18, 62}, {22, -18}};

}  // namespace

void CombatManager::FillFloatingTextPool() {
    for (int i = 0; i < kFloatingTextPoolSize; ++i) {
        combatFloatingTextPool.push_back(&Instantiate<CombatFloatingText>("CombatNumber", combatFloatingTextAnchor));
    }
}

void CombatManager::PlayCombatFloatingTextOnPlayer(double amount, Color color) {
    PlayFloatingText(kPlayerX, amount, nullptr, color, false);
}

void CombatManager::PlayCombatFloatingTextOnEnemy(double amount, const Item* weapon, Color color, bool crit) {
    PlayFloatingText(kEnemyX, amount, weapon, color, crit);
}

void CombatManager::PlayFloatingText(float x, double amount, const Item* weapon, Color color, bool crit) {
    for (size_t i = 0; i < combatFloatingTextPool.size(); ++i) {
        CombatFloatingText& number = *combatFloatingTextPool[i];
        if (number.InUse()) continue;
        const Vec2 aside = kFan[i % std::size(kFan)];
        return number.PlayAnimation(" " + Formatter::FormatNumber(amount), weapon, Vec2{x, kInitialY} + aside,
                                    Vec2{x, kFinalY} + aside, color, crit);
    }
}

}  // namespace tarnwick
