#pragma once

#include "game/ui/feedback/FloatingText.h"

namespace tarnwick {

struct Item;

// A floating caption with an item's icon, for an amount gained, sold or bought.
class LootFloatingText : public FloatingText {
public:
    // Plays a new one, which destroys itself at the end.
    static void Spawn(Object& parent, std::string_view message, const Item& item, Vec2 position = {});
    // Unless `destroy` is set it only hides at the end, and can be played again.
    void PlayAnimation(std::string_view message, const Item& item, Vec2 position, bool destroy);

private:
    Image& image = Widget<Image>("image");
};

}  // namespace tarnwick
