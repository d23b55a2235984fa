#pragma once

#include <string>

#include "engine/widgets/Widgets.h"

namespace tarnwick {

struct Player;

// Shows another player as they last saved: their totals, their look and what they wear.
class PlayerInspectMenu : public Component, public Single<PlayerInspectMenu> {
public:
    // `guildInspect` adds how often they have fought the guild's boss.
    void InspectPlayer(const std::string& playFabId, bool guildInspect);

private:
    void Awake() override { Widget<Button>("closeButton").OnClick(this, &PlayerInspectMenu::CloseMenu); }
    void ShowMenu(const Player& player, bool guildInspect);
    void LoadInfo(const Player& player, bool guildInspect);
    void LoadAvatar(const Player& player);
    void LoadSlots(const Player& player);
    void CloseMenu();

    Text& titleText = Widget<Text>("titleText");
    Text& infoText = Widget<Text>("infoText");
    Object& avatarSpawnArea = Widget<Object>("avatarSpawnArea");

    // Once the player has tapped the loading message away, another message may stand in its place.
    bool showingLoadingMessage = false;
};

}  // namespace tarnwick
