/*
 * Keeps a number within a range and shows it as the filled share of a bar. Changes from code, from
 * a new range or from a finger all go through SetValue, which rounds, clamps, resizes the fill and
 * notifies. It writes to the fill, so Configure has to create that child first.
 */
#include "engine/widgets/Slider.h"

#include <algorithm>
#include <cmath>

#include "base/Numbers.h"
#include "engine/scene/Component.h"

namespace tarnwick {
namespace {

class SliderFill : public Object {
public:
    SliderFill(Color color, float radius) { skin = {.color = color, .radius = radius, .gradient = 0.2f, .rim = 0.2f}; }
};

}  // namespace

void Slider::Configure(Attributes& attributes) {
    attributes.SetDefault("interactable", "false");
    Control::Configure(attributes);
    Color color;
    attributes.Read("fill", color);
    // Less the padding, the inner corners run parallel to the outer ones: 10 with a padding of 3
    // gives 7.
    fill = &AddChild(std::make_unique<SliderFill>(color, std::max(skin.radius - layout.padding.top, 0.f)));

    attributes.Read("min", min);
    attributes.Read("max", max);
    attributes.Read("value", value);
    attributes.Read("wholeNumbers", wholeNumbers);
    // The value is already stored, so this notifies only if rounding or clamping alters it.
    SetValue(value);
}

void Slider::SetRange(float newMin, float newMax) {
    min = newMin;
    max = newMax;
    SetValue(value);
}

void Slider::SetValue(float newValue) {
    if (wholeNumbers) newValue = static_cast<float>(RoundToEven(newValue));
    newValue = std::isnan(newValue) ? min : std::max(std::min(newValue, max), min);
    // A range without extent shows an empty bar and avoids a division by zero.
    fill->SetFillAmount(max > min ? (newValue - min) / (max - min) : 0);
    // Stored before notifying, so that a handler reads the new value, and one that sets the same
    // value again causes no further call.
    if (std::exchange(value, newValue) != newValue) changed.Fire(value);
}

bool Slider::Drag(Vec2 position) {
    const Rect track = ScreenRect();
    // On a track 200 wide with a range of 0 to 10, a finger 50 in gives 2.5.
    SetValue(Lerp(min, max, (position.x - track.x) / track.width));
    return true;
}

}  // namespace tarnwick
