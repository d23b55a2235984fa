#pragma once

#include "engine/scene/Event.h"
#include "engine/widgets/Control.h"

namespace tarnwick {

// A bar that shows a value within a range. It is only a display unless the scene makes it interactable.
class Slider : public Control {
public:
    template <class Owner, class Handler>
    void OnChange(Owner* owner, Handler handler) {
        changed.Add(owner, handler);
    }

    // The value always lies within the range.
    void SetRange(float newMin, float newMax);
    void SetValue(float newValue);
    float Value() const { return value; }
    // The coloured part.
    Object& Fill() { return *fill; }

    void Configure(Attributes& attributes) override;
    void Press(Vec2 position) override { Drag(position); }
    bool Drag(Vec2 position) override;

private:
    Color FeedbackTint() const override { return Color::White(); }

    Event<float> changed;
    Object* fill = nullptr;
    float min = 0;
    float max = 1;
    float value = 0;
    bool wholeNumbers = false;
};

}  // namespace tarnwick
