#pragma once

#include <vector>

#include "engine/widgets/Widgets.h"

namespace tarnwick {

// Covers the screen but for one control, which it rings and points at. Whatever else is tapped, nothing happens, so
// the game's own buttons need no switching off, and none can be left switched off.
class Spotlight : public Component {
public:
    // Without a target every tap is swallowed. Unless `marked`, nothing is dimmed or pointed at.
    void Aim(Object* newTarget, bool marked);

private:
    void LateUpdate() override;
    bool IsDialogInTheWay() const;
    void CoverAround(const Rect& hole);
    void Mark(const Rect& hole);

    Object& shades = Widget<Object>("shades");
    Object& patches = Widget<Object>("patches");
    Object& ring = Widget<Object>("ring");
    Object& indicator = Widget<Object>("indicator");

    Weak<Object> target;
    // The controls inside the target, each of which has a patch over it.
    std::vector<Weak<Object>> innerControls;
    bool marksTarget = false;
};

}  // namespace tarnwick
