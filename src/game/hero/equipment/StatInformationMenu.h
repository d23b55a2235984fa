#pragma once

#include "engine/widgets/Widgets.h"

namespace tarnwick {

// The hero's statistics as they stood when the panel was opened.
class StatInformationMenu : public Component, public Single<StatInformationMenu> {
public:
    void ShowMenu();

private:
    void Awake() override;
    void UpdateStatInfoText();
};

}  // namespace tarnwick
