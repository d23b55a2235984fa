#pragma once

#include <optional>

#include "engine/widgets/Button.h"

namespace tarnwick {

// A button that is on or off. Its child "checked" is active while it is on, and "unchecked" while it is off.
// Of the toggles inside one ToggleGroup at most one is on, and tapping that one leaves it on.
class Toggle : public Button {
public:
    // Called with the new state.
    template <class Owner, class Handler>
    void OnChange(Owner* owner, Handler handler) {
        changed.Add(owner, handler);
    }

    bool IsOn() const { return on; }
    void SetOn(bool value) { Switch(value, true); }
    void SetOnWithoutNotify(bool value) { Switch(value, false); }

    void Configure(Attributes& attributes) override;
    void OnBuilt() override;
    void Click() override;

private:
    void Switch(bool value, bool notify);
    void ShowState();

    Event<bool> changed;
    bool on = false;
    std::optional<Color> onBackground;
    Color offBackground;
};

class ToggleGroup : public Object {};

}  // namespace tarnwick
