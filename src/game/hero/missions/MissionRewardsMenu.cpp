/*
 * Shows one tile for each kind of item in a haul, and clears the tiles when the window closes.
 */
#include "game/hero/missions/MissionRewardsMenu.h"

#include "game/core/content/ItemDatabase.h"
#include "game/hero/items/ItemObject.h"
#include "game/ui/sound/SoundManager.h"

namespace tarnwick {

REGISTER_COMPONENT(MissionRewardsMenu);

void MissionRewardsMenu::ShowInterface(const StringDoubleDictionary& rewards) {
    // Keeps tiles of an earlier claim from standing among the new ones if the window was not
    // closed in between.
    tileArea.DestroyChildren();
    for (const auto& [id, amount] : rewards) {
        ItemObject& tile = Instantiate<ItemObject>("ItemTile", tileArea);
        tile.SetItem(*ItemDatabase::instance->GetItemById(id), amount);
        tile.showSellButtons = tile.showUseButton = false;
    }
    object.SetActive(true);
}

void MissionRewardsMenu::CloseInterface() {
    SoundManager::instance->PlayButtonSound();
    tileArea.DestroyChildren();
    object.SetActive(false);
}

}  // namespace tarnwick
