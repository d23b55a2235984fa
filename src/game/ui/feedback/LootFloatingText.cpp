/*
 * Adds an item's icon to the floating caption: PlayAnimation sets the picture and leaves the
 * placing, rising and fading to the inherited Play.
 */
#include "game/ui/feedback/LootFloatingText.h"

#include "game/ui/feedback/ItemIcon.h"

namespace tarnwick {

REGISTER_COMPONENT(LootFloatingText);

void LootFloatingText::Spawn(Object& parent, std::string_view message, const Item& item, Vec2 position) {
    Instantiate<LootFloatingText>("LootFloatingText", parent).PlayAnimation(message, item, position, true);
}

void LootFloatingText::PlayAnimation(std::string_view message, const Item& item, Vec2 position, bool destroy) {
    ShowItemIcon(image, item);
    Play(message, position, destroy);
}

}  // namespace tarnwick
