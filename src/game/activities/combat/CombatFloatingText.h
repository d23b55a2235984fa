#pragma once

#include <string_view>

#include "engine/widgets/Widgets.h"

namespace tarnwick {

struct Item;

// One pooled number that rises from a fighter and fades.
class CombatFloatingText : public Component {
public:
    // Beside the number stands the item's icon, or a heart when there is no item.
    void PlayAnimation(std::string_view message, const Item* item, Vec2 from, Vec2 to, Color textColor, bool crit);
    bool InUse() const { return object.IsActive(); }
    // Ends its rise and fade within that many seconds, going on from where it stands, unless it ends sooner already.
    void Hurry(double seconds);
    // In game time.
    double PlayedAt() const { return playedAt; }
    // Where it stands now, and how much room it takes there.
    Vec2 Position() const { return object.Offset(); }
    Vec2 Extent() const { return {object.Size().x * object.Scale().x, object.Size().y * object.Scale().y}; }

    // The place of the fighter that it rises over, which the fight manager gives it with each number.
    Vec2 fighter;

private:
    void Update() override;

    Text& text = Widget<Text>();
    Image& image = Widget<Image>();
    const Sprite healthSprite = image.GetSprite();
    const Color healthColor = image.GetColor();

    Vec2 initialPosition;
    Vec2 finalPosition;
    double fadeStartTime = 0;
    double fadeDuration = 0;
    double playedAt = 0;
};

}  // namespace tarnwick
