#pragma once

#include <string>
#include <vector>

#include "engine/widgets/Widgets.h"

namespace tarnwick {

// Two dropdowns, of which the first decides what the second offers.
class MultiDropdown : public Component {
public:
    struct MultiDropdownEntry {
        std::string primaryDropdownLabel;
        std::vector<std::string> secondaryDropdownLabels;
    };

    // There is at least one.
    void SetEntries(std::vector<MultiDropdownEntry> entries);
    // Chooses the first of both, without notifying.
    void ResetDropdowns();

    Dropdown& primaryDropdown = Widget<Dropdown>("primaryDropdown");
    Dropdown& secondaryDropdown = Widget<Dropdown>("secondaryDropdown");

    // Listens before any owner can, so that an owner's listener finds the second dropdown refilled.
    MultiDropdown() { primaryDropdown.OnChange(this, &MultiDropdown::UpdateSecondaryDropdown); }

private:
    void UpdateSecondaryDropdown(int index);

    std::vector<MultiDropdownEntry> multiDropdownEntries;
};

}  // namespace tarnwick
