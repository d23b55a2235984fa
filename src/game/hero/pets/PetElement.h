#pragma once

#include "base/Changed.h"
#include "engine/widgets/Widgets.h"
#include "game/hero/RankStars.h"

namespace tarnwick {

struct Pet;

// A tile of the pet collection: the pet in its skin, its rank and its medals. A tap opens its card.
class PetElement : public Component {
public:
    void Initialize(const Pet& shown);

private:
    void UpdateView() override;

    Image& iconImage = Widget<Image>("iconImage");
    RankStars& rankStars = Widget<RankStars>();
    Slider& rankSlider = Widget<Slider>();
    Text& sliderText = Widget<Text>("sliderText");

    const Pet* pet = nullptr;
    Changed<double, Sprite> medalsShown;
};

}  // namespace tarnwick
