#pragma once

#include "engine/scene/Component.h"

namespace tarnwick {

// Moves a fighter as a whole, on top of its animation: it steps in, lunges at its foe, and reels from a hit.
class FigureMotion : public Component {
public:
    void Enter();
    void Lunge(float reach);
    void Flinch();

private:
    // A movement that runs once from the moment it is begun.
    struct Move {
        // From 0 to 1, where it stays.
        float Progress() const;

        double duration = 0;
        double startTime = -duration;
    };

    void UpdateView() override;

    const Vec2 home = object.Offset();
    // 1 for a figure that faces right, -1 for one that faces left.
    const float facing = Setting("facing", 1.f);
    Move entry{0.3};
    Move lunge{0.34};
    Move flinch{0.25};
    float lungeReach = 0;
};

}  // namespace tarnwick
