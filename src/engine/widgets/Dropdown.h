#pragma once

#include <string>
#include <vector>

#include "engine/widgets/Button.h"

namespace tarnwick {

// A button whose caption is the chosen option. A tap opens the list, which is made of the scene's templates
// "DropdownList" and "DropdownOption"; an option has a fixed height, so that the list can end on a whole one.
class Dropdown : public Button {
public:
    // Called with the new index.
    template <class Owner, class Handler>
    void OnChange(Owner* owner, Handler handler) {
        changed.Add(owner, handler);
    }

    // Chooses the first, without notifying.
    void SetOptions(std::vector<std::string> values);
    int Value() const { return value; }
    void SetValue(int index);
    void SetValueWithoutNotify(int index);

    void Configure(Attributes& attributes) override;
    void OnBuilt() override;
    void Click() override;

private:
    Event<int> changed;
    std::vector<std::string> options;
    int value = 0;
};

}  // namespace tarnwick
