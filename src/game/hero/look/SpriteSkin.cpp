#include "game/hero/look/SpriteSkin.h"

namespace tarnwick {

REGISTER_COMPONENT(SpriteSkin);

void SpriteSkin::Awake() { parentSkin = object.Parent()->Get<SpriteSkin>(); }

void SpriteSkin::CreateSprite(SpriteSheet sheet, Color tint, bool hideSprite) {
    newSpritesheet = sheet;
    image.SetColor(tint.WithAlpha(hideSprite || sheet.Count() == 0 ? 0 : 1));
    UpdateView();
}

void SpriteSkin::UpdateView() {
    if (const Sprite frame = newSpritesheet[FrameIndex()]) image.SetSprite(frame);
}

// The same before and after the base layer has made its swap, so the layers may run in any order.
int SpriteSkin::FrameIndex() const {
    if (parentSkin) return parentSkin->FrameIndex();
    return image.GetSprite().Frame() % kOutlinedFrames + (useColorOutline ? kOutlinedFrames : 0);
}

}  // namespace tarnwick
