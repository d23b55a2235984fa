/*
 * Rounds percentages and animates the pulse, in which one routine awaits two others that stretch
 * the fill and bring it back, a step each frame.
 */
#include "game/ui/feedback/ProgressBar.h"

#include "base/Numbers.h"

namespace tarnwick {
REGISTER_COMPONENT(ProgressBar);

int ProgressBar::Percent(float current, float maximum) { return RoundToInt(current / maximum * 100); }

Routine ProgressBar::Pulse() {
    co_await ScaleTo(bumpAmount);
    co_await ScaleTo(1);
    // ScaleTo stops before it draws progress 1, so the exact size is set here.
    foreground.SetScale(1);
}

Routine ProgressBar::ScaleTo(float height) {
    const float from = foreground.Scale().y;
    for (float progress = 0; progress < 1; progress += static_cast<float>(Time::Delta()) / bumpTime) {
        foreground.SetScale({1, Lerp(from, height, progress)});
        co_await NextFrame();
    }
}

}  // namespace tarnwick
