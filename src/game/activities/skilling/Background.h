#pragma once

#include <string_view>
#include <vector>

#include "engine/widgets/Widgets.h"

namespace tarnwick {

// One picture of a scenic background, tiled without end and drifting at its `speed` in units a second.
class BackgroundLayer : public Component {
    void UpdateView() override;

    Image& image = Widget<Image>();
    const Vec2 speed = Setting<Vec2>("speed");
    Vec2 position;
};

// The layers of one of the baked backdrops: the template "Backdrop".
class Background : public Component {
public:
    Background();

    // "Woodcutting", "SlimeFields", ...
    void Show(std::string_view backdrop);
};

}  // namespace tarnwick
