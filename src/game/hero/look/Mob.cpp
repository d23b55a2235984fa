/*
 * Redraws a figure from the sheet found for its skin, matching by the number of the frame on show.
 */
#include "game/hero/look/Mob.h"

#include <fmt/core.h>

#include "game/ui/feedback/Printer.h"

namespace tarnwick {

REGISTER_COMPONENT(Mob);

void Mob::SetSkin(std::string_view figure, std::string_view skin) {
    const std::string path = fmt::format("{}{}", figure, skin);
    sprites = SpriteSheet::Find(path);
    // The update still runs after the warning, and the image keeps its present frame.
    if (sprites.Count() == 0) Printer::Warning(fmt::format("There is no sprite sheet at {}.", path));
    UpdateView();
}

void Mob::UpdateView() {
    if (const Sprite frame = sprites[image.GetSprite().Frame()]) image.SetSprite(frame);
}

}  // namespace tarnwick
