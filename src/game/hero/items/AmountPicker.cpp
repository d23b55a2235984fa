#include "game/hero/items/AmountPicker.h"

#include "base/Numbers.h"
#include "game/ui/sound/SoundManager.h"

namespace tarnwick {
namespace {

// A toggle's id is its amount; the one that is no number is "All".
double AmountOf(const Toggle& toggle, double all) { return ParseDouble(toggle.Id()).value_or(all); }

// What must be held for the toggle to be chosen: "All" asks for one.
double GetMinimumAmount(const Toggle& toggle) { return AmountOf(toggle, 1); }

}  // namespace

REGISTER_COMPONENT(AmountPicker);

void AmountPicker::Awake() {
    for (Toggle* toggle : toggles) {
        toggle->OnChange(this, [](bool on) {
            if (on) SoundManager::instance->PlayButtonSound();
        });
    }
}

double AmountPicker::GetAmount(double all) const {
    for (const Toggle* toggle : toggles) {
        if (toggle->IsOn()) return AmountOf(*toggle, all);
    }
    return 0;
}

void AmountPicker::Offer(const std::function<bool(double minimumAmount)>& possible) {
    for (Toggle* toggle : toggles) toggle->SetInteractable(possible(GetMinimumAmount(*toggle)));
}

}  // namespace tarnwick
