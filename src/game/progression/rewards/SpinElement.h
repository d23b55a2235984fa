/*
 * Keeps the last reward shown, because a click brings no reward of its own and needs the item to
 * inspect.
 */
#pragma once

#include "base/Changed.h"
#include "engine/widgets/Widgets.h"
#include "game/progression/rewards/SpinManager.h"

namespace tarnwick {

// One slot on the rim of the wheel.
class SpinElement : public Component {
public:
    void Show(const SpinReward& value, bool chosen);

private:
    void Awake() override { Widget<Button>().OnClick(this, &SpinElement::InspectElement); }
    void InspectElement();

    Image& image = Widget<Image>("image");
    Text& text = Widget<Text>("text");

    // Its item is null until the first Show.
    SpinReward reward;
    Changed<int> shownAmount;
};

}  // namespace tarnwick
