/*
 * Keeps the enemy card in step with the active monster, and leaves it as it was while there is
 * none.
 */
#include "game/activities/combat/EnemyHealthbar.h"

#include <fmt/core.h>

#include "game/activities/combat/BattleArea.h"
#include "game/activities/enemies/BossMonster.h"
#include "game/ui/feedback/Formatter.h"

namespace tarnwick {

REGISTER_COMPONENT(EnemyHealthbar);

void EnemyHealthbar::UpdateView() {
    const Enemy* monster = BattleArea::instance->activeMonster;
    if (!monster) return;
    // Placed ahead of the change check, so the card still moves when a boss follows a monster with
    // the same hit points.
    object.SetOffset({0, monster->IsBoss() ? BossMonster::healthbarY : defaultY});
    const auto current = static_cast<float>(monster->currentHp);
    const auto maximum = static_cast<float>(monster->maxHp);
    if (!shown.To(current, maximum)) return;

    slider.SetRange(0, maximum);
    slider.SetValue(current);
    informationText.SetText(fmt::format("{}/{} ({}%)", Formatter::FormatNumber(monster->currentHp),
                                        Formatter::FormatNumber(monster->maxHp), Percent(current, maximum)));
}

}  // namespace tarnwick
