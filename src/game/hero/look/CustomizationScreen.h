#pragma once

#include <array>

#include "engine/widgets/Widgets.h"
#include "game/hero/look/Look.h"

namespace tarnwick {

// Lets the player try looks on a live preview, and writes the chosen one to the record.
class CustomizationScreen : public Component, public Single<CustomizationScreen> {
public:
    // Starts from the saved look, when there is one.
    void ShowScreen(bool state, bool cancelButton);

private:
    void Awake() override;
    void LoadSavedLook();
    void Step(int selector, int direction);
    // Makes that gender's choices the ones shown and dressed.
    void SetGender(int gender);
    void UpdateSelectorTexts();
    void SaveChanges();

    Object& preview = Widget<Object>("preview");
    Button& cancelChanges = Widget<Button>("cancelChanges");

    // Each gender keeps its own choices, so that switching back and forth loses nothing.
    std::array<Look, 2> looks = {Look::Default(0), Look::Default(1)};
    int currentGender = 0;
};

}  // namespace tarnwick
