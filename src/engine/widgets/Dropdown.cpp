/*
 * Turns a tap into a list of options laid over the scene, and a tap on one of them into a new
 * value. Click builds a backdrop with a scroll inside it and a toggle for each option, then sizes
 * the list by the room around the dropdown. The rows sit inside the backdrop, so destroying it
 * closes the whole list.
 */
#include "engine/widgets/Dropdown.h"

#include <algorithm>
#include <cmath>

#include "engine/widgets/Widgets.h"

namespace tarnwick {
namespace {

// Kept between the button and the list, and again between the list and the edge of the safe area.
constexpr float kListGap = 4;

}  // namespace

void Dropdown::Configure(Attributes& attributes) {
    // Button::Configure makes a caption where there is a text attribute, and SetValueWithoutNotify
    // needs one to write to.
    attributes.SetDefault("text", "");
    Button::Configure(attributes);
    attributes.Read("options", options);
}

// The caption stays first, before the arrow that the scene puts beside it.
void Dropdown::OnBuilt() { SetValueWithoutNotify(0); }

void Dropdown::SetOptions(std::vector<std::string> values) {
    options = std::move(values);
    SetValueWithoutNotify(0);
}

void Dropdown::SetValue(int index) {
    const int before = value;
    SetValueWithoutNotify(index);
    // Compared after clamping: with 3 options and the last one chosen, SetValue(9) stays at 2 and
    // notifies nobody.
    if (value != before) changed.Fire(value);
}

void Dropdown::SetValueWithoutNotify(int index) {
    // The lower bound is applied last, so an empty list, whose last index comes to -1, gives 0.
    value = std::max(std::min(index, static_cast<int>(options.size()) - 1), 0);
    SetText(options.empty() ? "" : options[value]);
}

// The list opens below, or above where there is more room, and shows as many whole options as fit within the screen;
// the others are scrolled to.
void Dropdown::Click() {
    auto& backdrop = Instantiate<Button>("DropdownList", SceneRoot());
    backdrop.OnClick(&backdrop, [&backdrop] { backdrop.Destroy(); });

    auto& list = backdrop.Widget<Scroll>("options");
    float rowHeight = 0;
    for (int index = 0; index < std::ssize(options); ++index) {
        auto& option = Instantiate<Toggle>("DropdownOption", list);
        if (option.GetLayout().height.kind != Length::Kind::Units) option.Fail("a dropdown's option needs a height");
        rowHeight = option.GetLayout().height.value;
        option.SetText(options[index]);
        option.SetOn(index == value);
        // The dropdown may be destroyed while its list is open, hence the weak handle. The list is
        // dismissed before the value changes, so change handlers run after that.
        option.OnClick(&backdrop, [&backdrop, self = Weak<Dropdown>(this), index] {
            backdrop.Destroy();
            if (self) self->SetValue(index);
        });
    }

    Layout placed = list.GetLayout();
    const float step = rowHeight + placed.gap;
    // There is one gap fewer than there are rows. With rows of 40, a gap of 4 and padding of 8 in
    // all, 3 rows take 8 + 3 * 44 - 4 = 136.
    const auto heightFor = [&](float rows) { return placed.padding.Vertical() + rows * step - placed.gap; };
    const Rect own = ScreenRect();
    const Insets safe = Screen::SafeInsets();
    const float below = Screen::Size().y - safe.bottom - own.Bottom() - 2 * kListGap;
    const float above = own.y - safe.top - 2 * kListGap;
    const float wanted = heightFor(static_cast<float>(options.size()));
    const bool opensBelow = wanted <= below || below >= above;
    // Taking off heightFor(0) leaves a multiple of the step. In the same example a room of 150
    // gives (150 - 4) / 44, so 3 whole rows.
    const float wholeRows = std::floor(((opensBelow ? below : above) - heightFor(0)) / step);
    // At least one row is shown, even where the room is smaller than that.
    const float height = std::min(wanted, heightFor(std::max(wholeRows, 1.f)));

    placed.anchor = Vec2();
    placed.width = Length::Units(own.width);
    placed.height = Length::Units(height);
    placed.margin = {opensBelow ? own.Bottom() + kListGap : own.y - kListGap - height, 0, 0, own.x};
    list.SetLayout(placed);
}

}  // namespace tarnwick
