#include "game/activities/combat/EnemyStats.h"

#include "game/activities/combat/BattleArea.h"
#include "game/activities/enemies/Enemy.h"
#include "game/core/player/PlayerManager.h"
#include "game/ui/feedback/ItemIcon.h"

namespace tarnwick {

REGISTER_COMPONENT(EnemyStats);

void EnemyStats::UpdateView() {
    if (const Enemy* monster = BattleArea::instance->activeMonster) SetStats(*monster);
}

void EnemyStats::SetStats(const Enemy& monster) {
    // A boss behind its shield, or in any phase without a weakness, is weak to nothing: the icon alone would read as
    // a style of its own.
    const bool none = monster.weakAgainst == CombatStyles::Styles::None;
    label.SetText(none ? "No weakness" : "Weak to");
    if (const Item* weapon = PlayerManager::instance->GetWeapon(monster.weakAgainst))
        return ShowItemIcon(image, *weapon);
    image.SetSprite(none ? noWeaknessSprite : weaknessSprite);
    image.SetColor(Color::White());
    image.SetOutline(Color::Clear());
}

}  // namespace tarnwick
