/*
 * Shows a tile for each skin of the chosen pet and applies the one that is tapped, if it is owned.
 * The tiles don't follow changes themselves: they are built anew on opening and after a skin is
 * applied.
 */
#include "game/hero/pets/PetSkinsMenu.h"

#include "game/core/player/PlayerManager.h"
#include "game/hero/items/CardMenu.h"
#include "game/ui/prompts/InformationPrompt.h"
#include "game/ui/sound/SoundManager.h"
#include "game/ui/windows/InterfaceManager.h"

namespace tarnwick {
namespace {

constexpr float kLockedOpacity = 0.5f;

}  // namespace

REGISTER_COMPONENT(PetSkinsMenu);

void PetSkinsMenu::ShowMenu(const Pet& shown) {
    // Only the address is kept, so the pet must outlive its use here. It is set first because
    // RefreshMenu reads the skins through it.
    pet = &shown;
    titleText.SetText(pet->petName);
    RefreshMenu();
    CardMenu::instance->CloseCard();
    object.SetActive(true);
    SoundManager::instance->PlayButtonSound();
}

void PetSkinsMenu::CloseMenu() {
    SoundManager::instance->PlayMenuCloseSound();
    object.SetActive(false);
}

void PetSkinsMenu::RefreshMenu() {
    tileArea.DestroyChildren();
    for (const Pet::PetSkin& skin : pet->skins) SpawnElement(skin);
}

void PetSkinsMenu::SpawnElement(const Pet::PetSkin& skin) {
    const bool owned = PlayerManager::instance->HasPetSkin(*pet, skin);
    const bool applied = PlayerManager::instance->HasPetSkinApplied(*pet, skin);
    const Color ownedFrame = applied ? InterfaceManager::uiGreen : InterfaceManager::uiMainColor;

    Button& tile = Instantiate<Button>("PetSkinElement", tileArea);
    tile.SetId("skin" + skin.id);
    // Red marks a locked skin, green the applied one, and the main colour one that is owned but
    // not worn.
    tile.SetBackground(owned ? ownedFrame : InterfaceManager::uiRed);
    // The handler holds a reference into the pet's list of skins, so that list must not be changed
    // while the tiles exist.
    tile.OnClick(this, [this, &skin] { ChooseSkin(skin); });
    Image& petImage = tile.Widget<Image>("petImage");
    petImage.SetSprite(skin.icon);
    petImage.SetOpacity(owned ? 1 : kLockedOpacity);
    tile.Widget<Object>("lockedMark").SetActive(!owned);
    tile.Widget<Object>("appliedMark").SetActive(applied);
}

void PetSkinsMenu::ChooseSkin(const Pet::PetSkin& skin) {
    // Locked tiles can be tapped too, so ownership is asked here and the tap gets an explanation.
    if (!PlayerManager::instance->HasPetSkin(*pet, skin)) {
        return InformationPrompt::instance->ShowMessage(
            "You haven't unlocked this pet skin yet! Visit the shop every day to check for new skins!");
    }
    // Must come before the refresh, which reads the applied skin to place the frame and the mark.
    PlayerManager::instance->ApplyPetSkin(*pet, skin);
    RefreshMenu();
    SoundManager::instance->PlayButtonSound();
}

}  // namespace tarnwick
