#pragma once

#include "engine/widgets/Widgets.h"

namespace tarnwick {

// Eats the food chosen on its card, so that the hero can heal between fights without a trip to the inventory.
class FoodQuickSlot : public Component {
    void Awake() override;
    void UpdateView() override;
    void UseQuickSlotFood();

    Button& button = Widget<Button>();
    Image& icon = Widget<Image>("icon");
    const Sprite quickSlotPlaceholderImage = icon.GetSprite();
    const Color quickSlotPlaceholderColor = icon.GetColor();
};

}  // namespace tarnwick
