#pragma once

#include "engine/scene/Object.h"

namespace tarnwick {

// A column that is clipped to its own rectangle and moved by dragging, by inertia and by the wheel.
class Scroll : public Object {
public:
    Scroll();

    // How far down it is scrolled.
    float Position() const { return -contentOffset.y; }
    float MaxPosition() const { return maxPosition; }
    void SetPosition(float position);
    void ScrollToTop() { SetPosition(0); }
    // Takes effect after the next layout, so it may follow the adding of rows.
    void ScrollToBottom();
    // Scrolls as little as brings the descendant into view.
    void Reveal(const Object& descendant);

private:
    void Paint(Canvas& canvas) const override;
    void PlaceContent(const Rect& area) override;

    float maxPosition = 0;
    bool wantsBottom = false;
};

}  // namespace tarnwick
