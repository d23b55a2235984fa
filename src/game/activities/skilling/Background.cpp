/*
 * Fills the layers of a backdrop with their sprites and scrolls them. Show finds a sprite for each
 * Image by the backdrop's name and the layer's id, and BackgroundLayer shifts its tiling on each
 * view update.
 */
#include "game/activities/skilling/Background.h"

#include <fmt/core.h>

#include <cmath>

namespace tarnwick {

REGISTER_COMPONENT(BackgroundLayer);
REGISTER_COMPONENT(Background);

void BackgroundLayer::UpdateView() {
    if (!image.GetSprite()) return;
    const Vec2 tile = image.GetSprite().Size();
    position = position + speed * static_cast<float>(Time::Delta());
    // Wrapping by the tile size looks the same but keeps the offset small: 260 on a tile 256 wide
    // becomes 4.
    position = {std::fmod(position.x, tile.x), std::fmod(position.y, tile.y)};
    image.SetTileOffset(position);
}

Background::Background() {
    if (const auto backdrop = Setting<std::string>("backdrop"); !backdrop.empty()) Show(backdrop);
}

void Background::Show(std::string_view backdrop) {
    for (Image* layer : object.FindAll<Image>()) {
        const std::string path = fmt::format("Backdrops/{}/{}", backdrop, layer->Id());
        const Sprite sprite = Sprite::Find(path);
        if (!sprite) object.Fail("there is no sprite " + path);
        layer->SetSprite(sprite);
        if (layer->GetLayout().anchor) layer->SetHeight(sprite.Size().y);
    }
}

}  // namespace tarnwick
