#pragma once

#include "base/Changed.h"
#include "engine/widgets/Widgets.h"

namespace tarnwick {

// The Hero screen: the hero's level, avatar and slots, and the way into everything that belongs to the hero.
class EquipmentMenu : public Component, public Single<EquipmentMenu> {
public:
    void LoadPlayerAvatar();
    // Badges the talents button, and the tab that leads to it.
    void IndicateNewPrism();

    Button& talentsButton = Widget<Button>("talentsButton");
    Button& mailOpenButton = Widget<Button>("mailOpenButton");

private:
    void Awake() override;
    void UpdateView() override;

    Object& playerObjectImage = Widget<Object>("playerObjectImage");
    Slider& playerLevelSlider = Widget<Slider>("playerLevelSlider");
    Text& playerLevelText = Widget<Text>("playerLevelText");
    Text& playerLevelSliderText = Widget<Text>("playerLevelSliderText");
    Changed<double, double> shownProgress;
};

}  // namespace tarnwick
