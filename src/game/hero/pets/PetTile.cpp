/*
 * Dresses a pet's tile and turns a raw medal count into a progress bar with its label. Both
 * functions write straight into the widgets they are given and keep nothing between calls.
 */
#include "game/hero/pets/PetTile.h"

#include "base/Numbers.h"
#include "engine/widgets/Widgets.h"
#include "game/core/content/Formulas.h"
#include "game/core/content/Pet.h"
#include "game/ui/windows/InterfaceManager.h"

namespace tarnwick {
namespace {

constexpr float kRarityColorShare = 0.55f;

}  // namespace

void DressPetTile(Object& tile, const Pet& pet) {
    tile.SetId(pet.petName);
    tile.SetBackground(Lerp(NamedColor("well"), InterfaceManager::GetPetRarityColor(pet.rarity), kRarityColorShare));
    tile.Widget<Image>("iconImage").SetSprite(pet.GetAppliedSkin().icon);
}

void ShowMedalProgress(Slider& bar, Text& text, double medals) {
    const int rank = Formulas::GetPetRank(medals);
    // The top rank leaves early, so no threshold beyond it is asked for.
    if (rank == Pet::kMaxRank) {
        bar.SetValue(1);
        return text.SetText("MAX");
    }
    // Bar and text count from the current rank's own threshold, not from zero. If the two
    // thresholds were 10 and 30, 15 medals would show 5/20 and a bar at 0.25.
    const double from = Formulas::GetPetMedalsToUpgrade(rank - 1);
    const auto done = static_cast<float>(medals - from);
    const auto needed = static_cast<float>(Formulas::GetPetMedalsToUpgrade(rank) - from);
    bar.SetValue(done / needed);
    text.SetText(NumberText(done) + "/" + NumberText(needed));
}

}  // namespace tarnwick
