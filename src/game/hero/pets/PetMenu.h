#pragma once

#include "engine/widgets/Widgets.h"

namespace tarnwick {

// The pet collection: a section for each rarity, with a tile for every pet, owned or not.
class PetMenu : public Component, public Single<PetMenu> {
public:
    void ShowMenu();

private:
    void Awake() override { Widget<Button>("closeButton").OnClick(this, &PetMenu::CloseMenu); }
    void CloseMenu();
    void BuildSections();

    Object& sections = Widget<Object>("sections");
};

}  // namespace tarnwick
