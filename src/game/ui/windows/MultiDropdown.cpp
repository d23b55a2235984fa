/*
 * Fills the first dropdown from the entries' labels, and refills the second whenever the first
 * changes or is reset.
 */
#include "game/ui/windows/MultiDropdown.h"

namespace tarnwick {

REGISTER_COMPONENT(MultiDropdown);

void MultiDropdown::SetEntries(std::vector<MultiDropdownEntry> entries) {
    multiDropdownEntries = std::move(entries);
    std::vector<std::string> labels;
    for (const MultiDropdownEntry& entry : multiDropdownEntries) labels.push_back(entry.primaryDropdownLabel);
    primaryDropdown.SetOptions(std::move(labels));
    ResetDropdowns();
}

void MultiDropdown::ResetDropdowns() {
    // The silent change does not reach the listener, so the second dropdown is refilled by hand.
    primaryDropdown.SetValueWithoutNotify(0);
    UpdateSecondaryDropdown(0);
}

void MultiDropdown::UpdateSecondaryDropdown(int index) {
    secondaryDropdown.SetOptions(multiDropdownEntries.at(index).secondaryDropdownLabels);
}

}  // namespace tarnwick
