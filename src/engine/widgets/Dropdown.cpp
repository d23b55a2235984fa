#include "engine/widgets/Dropdown.h"

#include <algorithm>

#include "engine/widgets/Widgets.h"

namespace tarnwick {
namespace {

constexpr float kListGap = 4;

}  // namespace

void Dropdown::Configure(Attributes& attributes) {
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
    if (value != before) changed.Fire(value);
}

void Dropdown::SetValueWithoutNotify(int index) {
    value = std::max(std::min(index, static_cast<int>(options.size()) - 1), 0);
    SetText(options.empty() ? "" : options[value]);
}

void Dropdown::Click() {
    auto& backdrop = Instantiate<Button>("DropdownList", SceneRoot());
    backdrop.OnClick(&backdrop, [&backdrop] { backdrop.Destroy(); });

    auto& list = backdrop.Widget<Scroll>("options");
    const Rect own = ScreenRect();
    Layout placed = list.GetLayout();
    placed.anchor = Vec2();
    placed.width = Length::Units(own.width);
    placed.margin = {own.Bottom() + kListGap, 0, Screen::SafeInsets().bottom + kListGap, own.x};
    list.SetLayout(placed);

    for (int index = 0; index < std::ssize(options); ++index) {
        auto& option = Instantiate<Toggle>("DropdownOption", list);
        option.SetText(options[index]);
        option.SetOn(index == value);
        option.OnClick(&backdrop, [&backdrop, self = Weak<Dropdown>(this), index] {
            backdrop.Destroy();
            if (self) self->SetValue(index);
        });
    }
}

}  // namespace tarnwick
