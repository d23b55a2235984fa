#pragma once

#include "base/SerializedDictionary.h"
#include "engine/widgets/Widgets.h"

namespace tarnwick {

// Lists what a claim of pet missions won. The items were granted before it opens.
class MissionRewardsMenu : public Component, public Single<MissionRewardsMenu> {
public:
    void ShowInterface(const StringDoubleDictionary& rewards);

private:
    void Awake() override { Widget<Button>("okayButton").OnClick(this, &MissionRewardsMenu::CloseInterface); }
    void CloseInterface();

    Object& tileArea = Widget<Object>("tileArea");
};

}  // namespace tarnwick
