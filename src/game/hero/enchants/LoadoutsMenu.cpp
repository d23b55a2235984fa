/*
 * Lists the owned loadouts in a window and offers further slots for sale. The rows are rebuilt
 * from the player record whenever the window is shown, and LoadLoadouts is also the callback given
 * to the offer.
 */
#include "game/hero/enchants/LoadoutsMenu.h"

#include <algorithm>

#include "game/core/player/PlayerManager.h"
#include "game/hero/SlotPurchase.h"
#include "game/hero/enchants/LoadoutElement.h"
#include "game/ui/sound/SoundManager.h"

namespace tarnwick {
namespace {

// Names the same count in the record that LoadLoadouts reads, with the same upper limit.
constexpr SlotPurchase kSlots{"loadout", &Player::loadoutElements, Loadout::kMaxLoadouts};

}  // namespace

REGISTER_COMPONENT(LoadoutsMenu);

void LoadoutsMenu::Awake() {
    Widget<Button>("closeButton").OnClick(this, &LoadoutsMenu::CloseMenu);
    purchaseSlotButton.OnClick(this, [this] { kSlots.Offer(Bind(&LoadoutsMenu::LoadLoadouts)); });
}

void LoadoutsMenu::UpdateView() { kSlots.UpdateButton(purchaseSlotButton); }

void LoadoutsMenu::ShowMenu() {
    LoadLoadouts();
    object.SetActive(true);
    SoundManager::instance->PlayButtonSound();
}

void LoadoutsMenu::CloseMenu() {
    object.SetActive(false);
    SoundManager::instance->PlayMenuCloseSound();
}

void LoadoutsMenu::LoadLoadouts() {
    // Capped so that no row gets an id beyond the last loadout: a count of 6 still gives ids 0 to
    // 3.
    const int owned = std::min(PlayerManager::instance->player.loadoutElements, Loadout::kMaxLoadouts);
    rows.DestroyChildren();
    for (int id = 0; id < owned; ++id) Instantiate<LoadoutElement>("LoadoutElement", rows).SetElement({id});
    noLoadoutsText.SetActive(owned <= 0);
}

}  // namespace tarnwick
