#pragma once

#include "base/Changed.h"
#include "game/activities/combat/EnemyStats.h"
#include "game/ui/feedback/ProgressBar.h"

namespace tarnwick {

// The card above the active enemy, with its hit points.
class EnemyHealthbar : public ProgressBar {
public:
    EnemyStats& enemyStats = Widget<EnemyStats>();

private:
    void UpdateView() override;

    const float defaultY = object.Offset().y;
    Changed<float, float> shown;
};

}  // namespace tarnwick
