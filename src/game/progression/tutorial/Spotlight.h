#pragma once

#include "engine/widgets/Widgets.h"

namespace tarnwick {

// Covers the screen but for one control, which it rings and points at. Whatever else is tapped, nothing happens, so
// the game's own buttons need no switching off, and none can be left switched off. The controls inside the target
// are off too.
class Spotlight : public Component {
public:
    // Without a target every tap is swallowed. Unless `marked`, nothing is dimmed or pointed at.
    void Aim(Button* newTarget, bool marked);

private:
    void LateUpdate() override;
    bool IsDialogInTheWay() const;
    void CoverAround(const Rect& hole);
    void Mark(const Rect& hole);
    int FreePlace(const Rect& hole, Vec2 size) const;

    Object& shades = Widget<Object>("shades");
    Object& ring = Widget<Object>("ring");
    Object& indicator = Widget<Object>("indicator");

    Weak<Button> target;
    bool marksTarget = false;
    // Where the arrow stands beside the target, of the places that it may take.
    int place = 0;
};

}  // namespace tarnwick
