#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/widgets/Image.h"

namespace tarnwick {

// Dresses an animated pet or monster: each frame that its Animator shows is swapped for the same one of a skin's sheet.
// A frame that the sheet lacks stays as it is.
class Mob : public Component {
public:
    // A skin's sheet lies at the figure's path with the skin's id appended.
    void SetSkin(std::string_view figure, std::string_view skin = "");

private:
    void UpdateView() override;

    Image& image = Widget<Image>();
    SpriteSheet sprites;
};

}  // namespace tarnwick
