#pragma once

#include <string>
#include <vector>

#include "backend/GuildDocument.h"
#include "base/Changed.h"
#include "base/DateTime.h"
#include "engine/widgets/Widgets.h"
#include "game/social/guild/GuildWorkOrderElement.h"

namespace tarnwick {

// The player's own guild: its level and message over the tabs of members, chat, boss and talents. It decides what each
// role is offered.
class GuildMenuGuilded : public Component {
public:
    // These show what the guild service holds.
    void LoadMemberRows();
    void LoadChat();
    void LoadGuildEvents();
    void AddChatRow(const backend::GuildChatMessage& line);
    // Keeps the newest line in view.
    void ScrollChatBox();
    // Empties the lists and takes the badge off the guild's tab.
    void Clear();

private:
    static constexpr int kChatTab = 1;

    void Awake() override;
    void Update() override;
    void UpdateView() override;
    void UpdateTalentControls();
    void ActivateFrame(int index, bool playSound);
    void SendChat();
    static void AskToLeave();
    static void AskToResetTalents();
    static void ShowNewIndicator(bool isNew);
    bool NewMessages();
    static void SetPlayerReadMessage(const std::string& timestamp);

    Text& informationText = Widget<Text>("guildInformationText");
    InputField& chatInput = Widget<InputField>("chatInput");
    Button& sendChatButton = Widget<Button>("sendChatButton");
    Scroll& chatBoxScrollRect = Widget<Scroll>("chatScroll");
    Object& chatObjects = Widget<Object>("chatObjects");
    Object& memberElements = Widget<Object>("memberElements");
    Text& talentPointsText = Widget<Text>("talentPointsText");
    Button& resetGuildTalentsButton = Widget<Button>("resetGuildTalentsButton");
    Button& leaveGuildButton = Widget<Button>("leaveGuildButton");
    Button& editDetailsButton = Widget<Button>("editDetailsButton");
    Button& applicantsButton = Widget<Button>("applicantsButton");
    const std::vector<Button*> tabButtons = Widget<Object>("tabButtons").FindAll<Button>();
    const std::vector<Object*> tabFrames = Widget<Object>("tabFrames").Children();
    Object& chatTabFrame = *tabFrames.at(kChatTab);
    const std::vector<GuildWorkOrderElement*> guildWorkOrderElements =
        Widget<Object>("workOrders").FindAll<GuildWorkOrderElement>();

    Changed<int, std::string> shownInformation;
    Changed<int, int, std::string, DateTime> shownTalents;
    Changed<std::string, std::string> comparedDates;
    bool unreadChat = false;
};

}  // namespace tarnwick
