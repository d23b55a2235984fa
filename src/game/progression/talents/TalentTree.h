#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/core/content/Talent.h"

namespace tarnwick {

// Draws one tree: the talents that need nothing side by side on top, and each other one below those that it needs,
// joined to them by lines that light up as ranks are bought.
class TalentTree : public Component {
public:
    void Grow(Talent::Tree tree);

private:
    struct Line {
        Object* object;
        const Talent* from;
    };

    void UpdateView() override;
    void AddLine(const Talent& from, Vec2 start, Vec2 end);

    std::vector<Line> lines;
};

}  // namespace tarnwick
