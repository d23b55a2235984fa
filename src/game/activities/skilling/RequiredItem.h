#pragma once

#include "base/Changed.h"
#include "engine/widgets/Widgets.h"
#include "game/core/content/Item.h"

namespace tarnwick {

// One input of a resource node: how much is held against how much a cycle needs.
class RequiredItem : public Component {
public:
    void SetInput(const Item::RequiredItem& value) { input = value; }
    void UpdateObject(int multiplier);

private:
    Image& image = Widget<Image>();
    Text& text = Widget<Text>();
    const Sprite lockedSprite = image.GetSprite();

    Item::RequiredItem input;
    Changed<double, double, bool, bool> shown;
};

}  // namespace tarnwick
