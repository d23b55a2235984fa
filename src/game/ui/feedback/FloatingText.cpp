#include "game/ui/feedback/FloatingText.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/ui/feedback/KeepApart.h"

namespace tarnwick {
namespace {

// Between two captions, one above the other.
constexpr float kLineGap = 4;

}  // namespace

REGISTER_COMPONENT(FloatingText);

void FloatingText::Spawn(Object& parent, std::string_view message, Vec2 position) {
    Instantiate<FloatingText>("FloatingText", parent).Play(message, position, true);
}

void FloatingText::Play(std::string_view message, Vec2 position, bool destroy) {
    text.SetText(message);
    playedAt = position;
    origin = PlaceApart(position);
    fadeStartTime = Time::Now();
    destroyOnFinish = destroy;
    object.SetActive(true);
    Update();
    // On a timer, which also runs when the window that it is in has been closed.
    CancelInvoke();
    Invoke([this] { destroyOnFinish ? object.Destroy() : object.SetActive(false); }, fadeDuration);
}

// The others played at the same place are taken to be of this one's size: they say the same kind of thing. One not yet
// laid out has no size, and is not known to be in the way.
Vec2 FloatingText::PlaceApart(Vec2 position) const {
    std::vector<Airborne> inAir;
    Vec2 extent;
    for (Object* sibling : object.Parent()->Children()) {
        const auto* other = sibling->Get<FloatingText>();
        if (!other || other == this || !sibling->IsActive() || other->playedAt != position) continue;
        inAir.push_back({sibling->Offset(), sibling->Size()});
        extent = {std::max(extent.x, sibling->Size().x), std::max(extent.y, sibling->Size().y)};
    }
    if (extent.x == 0 || extent.y == 0) return position;
    const Vec2 start = position + initialOffset;
    // Within its parent's width where it fits, and else straight above or below.
    const float reach = std::max(object.Parent()->Size().x / 2 - extent.x / 2, std::abs(start.x));
    return KeepApart(start, extent, {extent.x / 2, extent.y + kLineGap}, {.reach = reach}, inAir) - initialOffset;
}

void FloatingText::Update() {
    const auto progress = static_cast<float>((Time::Now() - fadeStartTime) / fadeDuration);
    object.SetOffset(origin + Lerp(initialOffset, finalOffset, progress));
    object.SetOpacity(1 - progress * progress);
}

}  // namespace tarnwick
