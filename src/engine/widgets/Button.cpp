#include "engine/widgets/Button.h"

#include <algorithm>

#include "engine/scene/Component.h"
#include "engine/widgets/Text.h"

namespace tarnwick {
namespace {

// How many units the longer side of a button gives under a finger.
constexpr float kGive = 5;

}  // namespace

Button::Button() { layout.justify = Layout::Justify::Center; }

void Button::Configure(Attributes& attributes) {
    Control::Configure(attributes);
    attributes.Read("pressedTint", pressedTint);
    attributes.Read("gives", gives);
    if (attributes.Has("text")) caption = &Text::AddCaption(*this, attributes);
}

// An icon that the scene puts inside the button comes before the caption.
void Button::OnBuilt() {
    if (caption) caption->SetSiblingIndex(ChildCount() - 1);
}

Text& Button::Caption() {
    if (!caption) caption = FindFirst<Text>();
    if (!caption) Fail("this button has no caption");
    return *caption;
}

void Button::SetText(std::string_view text) { Caption().SetText(text); }

void Button::Press(Vec2) {
    pressed = true;
    pressChanged.Fire(true);
}

void Button::Release() {
    pressed = false;
    pressChanged.Fire(false);
}

void Button::Click() { clicked.Fire(); }

float Button::FeedbackScale() const {
    return pressed && gives ? 1 - kGive / std::max({Size().x, Size().y, 10 * kGive}) : 1;
}

Color Button::FeedbackTint() const { return pressed && IsInteractable() ? pressedTint : Control::FeedbackTint(); }

}  // namespace tarnwick
