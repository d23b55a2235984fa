#pragma once

#include "engine/widgets/Widgets.h"

namespace tarnwick {

class Enemy;

// The enemy's name line, and its weakness shown as the hero's weapon of that style.
class EnemyStats : public Component {
public:
    Text& text = Widget<Text>("nameText");

private:
    void UpdateView() override;
    void SetStats(const Enemy& monster);

    Text& label = Widget<Text>("weaknessLabel");
    Image& image = Widget<Image>("weaknessIcon");
    const Sprite weaknessSprite = Setting<Sprite>("weaknessSprite");
    const Sprite noWeaknessSprite = Setting<Sprite>("noWeaknessSprite");
};

}  // namespace tarnwick
