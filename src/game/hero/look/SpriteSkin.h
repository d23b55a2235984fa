#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/Image.h"

namespace tarnwick {

// One layer of a figure: it shows, from a sheet of its own, the frame that the animation has reached. A layer whose
// parent is a layer follows that one, so that a whole stack moves as one.
class SpriteSkin : public Component {
public:
    // A sheet holds its plain frames first, and the outlined ones from this number on.
    static constexpr int kOutlinedFrames = 128;

    // A layer without a sheet, or a hidden one, is transparent.
    void CreateSprite(SpriteSheet sheet, Color tint = Color::White(), bool hideSprite = false);

private:
    void Awake() override;
    void UpdateView() override;
    int FrameIndex() const;

    Image& image = Widget<Image>();
    const bool useColorOutline = Setting("useColorOutline", true);
    SpriteSheet newSpritesheet;
    Weak<SpriteSkin> parentSkin;
};

}  // namespace tarnwick
