#pragma once

#include "engine/widgets/Widgets.h"
#include "game/core/content/Pet.h"

namespace tarnwick {

// Lists the skins of one pet. A tap puts on an owned one, and tells where a locked one comes from.
class PetSkinsMenu : public Component, public Single<PetSkinsMenu> {
public:
    void ShowMenu(const Pet& shown);

private:
    void Awake() override { Widget<Button>("closeButton").OnClick(this, &PetSkinsMenu::CloseMenu); }
    void CloseMenu();
    void RefreshMenu();
    void SpawnElement(const Pet::PetSkin& skin);
    void ChooseSkin(const Pet::PetSkin& skin);

    Text& titleText = Widget<Text>("titleText");
    Object& tileArea = Widget<Object>("tileArea");

    const Pet* pet = nullptr;
};

}  // namespace tarnwick
