/*
 * Lets a column be longer than its view, and draws a thumb that shows where the view stands.
 * PlaceContent measures how much sticks out and stores it as maxPosition, the limit SetPosition
 * clamps to, so a position set between layouts is held to the earlier limit. The position is kept
 * negated in contentOffset.y.
 */
#include "engine/widgets/Scroll.h"

#include <algorithm>

#include "engine/graphics/Canvas.h"
#include "engine/scene/Component.h"

namespace tarnwick {
namespace {

constexpr float kThumbWidth = 3;
constexpr float kShortestThumb = 24;

}  // namespace

Scroll::Scroll() { blocks = clips = true; }

void Scroll::SetPosition(float position) { contentOffset.y = -std::clamp(position, 0.f, maxPosition); }

void Scroll::ScrollToBottom() {
    wantsBottom = true;
    InvalidatePlacement();
}

void Scroll::Reveal(const Object& descendant) {
    const Rect view = ScreenRect().Inset(layout.padding);
    const Rect target = descendant.ScreenRect();
    const float below = std::max(target.Bottom() - view.Bottom(), 0.f);
    // In a view from 0 to 100, a row from 90 to 130 scrolls down by 30 and one from -20 to 20
    // scrolls up by 20. A target taller than the view is aligned by its top.
    SetPosition(Position() + std::min(below, target.y - view.y));
}

void Scroll::PlaceContent(const Rect& area) {
    constexpr float kRoundingSlack = 0.5f;
    const float excess = ContentHeight(area.width) - area.height;
    // Half a unit or less counts as rounding, so content that just fits does not scroll.
    maxPosition = excess > kRoundingSlack ? excess : 0;
    Object::PlaceContent({area.x, area.y, area.width, area.height + maxPosition});
    // Setting the present position again clamps it in case the content has become shorter.
    SetPosition(std::exchange(wantsBottom, false) ? maxPosition : Position());
}

void Scroll::Paint(Canvas& canvas) const {
    Object::Paint(canvas);
    // Also keeps the division by maxPosition below from meeting zero.
    if (maxPosition == 0) return;
    const Rect track = LocalRect().Inset({skin.radius / 2, 1, skin.radius / 2, 0});
    // The thumb takes the visible share of the track: for a track of 200 with 200 more to scroll
    // it is 100 long, and with 2000 more about 18, raised to 24.
    const float length = std::max(track.height * track.height / (track.height + maxPosition), kShortestThumb);
    const float top = track.y + (track.height - length) * Position() / maxPosition;
    canvas.DrawSkin({track.Right() - kThumbWidth, top, kThumbWidth, length},
                    {.color = Color::White().WithAlpha(0.18f), .radius = kThumbWidth / 2});
}

}  // namespace tarnwick
