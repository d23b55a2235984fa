#pragma once

#include <string_view>

#include "engine/widgets/Widgets.h"

namespace tarnwick {

// A caption that rises from the middle of its parent and fades within a second. Those that rise from one place keep
// apart.
class FloatingText : public Component {
public:
    // Plays a new one, which destroys itself at the end.
    static void Spawn(Object& parent, std::string_view message, Vec2 position = {});

protected:
    void Play(std::string_view message, Vec2 position, bool destroy);

private:
    void Update() override;
    Vec2 PlaceApart(Vec2 position) const;

    Text& text = Widget<Text>("text");
    const Vec2 initialOffset = Setting("initialOffset", Vec2{0, 12});
    const Vec2 finalOffset = Setting("finalOffset", Vec2{0, -44});
    const float fadeDuration = Setting("fadeDuration", 1.f);
    // The place that it was played at, and the one beside it where it started.
    Vec2 playedAt;
    Vec2 origin;
    double fadeStartTime = 0;
    bool destroyOnFinish = false;
};

}  // namespace tarnwick
