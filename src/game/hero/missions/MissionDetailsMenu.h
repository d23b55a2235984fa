#pragma once

#include <vector>

#include "engine/widgets/Widgets.h"

namespace tarnwick {

class MissionObject;
struct Pet;

// The window in which pets are staged for a mission and sent, or looked at while they are away. The team is the
// window's own until it is sent, so closing it changes nothing.
class MissionDetailsMenu : public Component, public Single<MissionDetailsMenu> {
public:
    void ShowMenu(MissionObject& card);

private:
    void Awake() override;
    void CloseMenu();
    void UpdateMenu();
    void UpdateDetailsText();
    void AddChip(const Pet& pet, Object& area, void (MissionDetailsMenu::*onTap)(const Pet&));
    int GetSuccessChance() const;
    void StagePet(const Pet& pet);
    void UnstagePet(const Pet& pet);
    void Autofill();
    void StartMissionCheck();
    void StartMission();

    Text& detailsText = Widget<Text>("detailsText");
    Object& slotArea = Widget<Object>("slotArea");
    Object& rosterArea = Widget<Object>("rosterArea");
    Object& noPetsText = Widget<Object>("noPetsText");
    Button& sendButton = Widget<Button>("sendButton");
    Button& autofillButton = Widget<Button>("autofillButton");

    MissionObject* missionObject = nullptr;
    std::vector<const Pet*> stagedPets;
    // The pets have left already, and cannot be moved.
    bool inProgress = false;
};

}  // namespace tarnwick
