#pragma once

#include <string_view>

#include "engine/scene/Event.h"
#include "engine/widgets/Control.h"

namespace tarnwick {

class Text;

// Lays its children out as a centred row. Text inside its element becomes its caption.
class Button : public Control {
public:
    Button();

    // The handler is a member function of `owner`, or any other callable; it ends with `owner`.
    template <class Owner, class Handler>
    void OnClick(Owner* owner, Handler handler) {
        clicked.Add(owner, handler);
    }
    // Called with true when a finger goes down on it, and with false when the finger leaves.
    template <class Owner, class Handler>
    void OnPress(Owner* owner, Handler handler) {
        pressChanged.Add(owner, handler);
    }
    void RemoveClickListeners(const Tracked* owner) { clicked.Remove(owner); }

    // Its caption, or else the first text inside it.
    Text& Caption();
    void SetText(std::string_view text);

    void Configure(Attributes& attributes) override;
    void OnBuilt() override;
    void Press(Vec2 position) override;
    void Release() override;
    void Click() override;

private:
    float FeedbackScale() const override;
    Color FeedbackTint() const override;

    Event<> clicked;
    Event<bool> pressChanged;
    Text* caption = nullptr;
    Color pressedTint{0.85f, 0.85f, 0.85f, 1};
    bool gives = true;
    bool pressed = false;
};

}  // namespace tarnwick
