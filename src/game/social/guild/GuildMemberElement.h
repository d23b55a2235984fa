#pragma once

#include <string>

#include "engine/widgets/Widgets.h"
#include "game/social/guild/Guild.h"

namespace tarnwick {

// One member of the guild, with the buttons that the player's own role allows. A tap inspects the member.
class GuildMemberElement : public Component {
public:
    static Color GetRoleColor(GuildMember::Role role);

    void SetPlayer(const GuildMember& member);

private:
    void Awake() override;
    void ShowRecord();
    void UpdateButtons();
    void DemoteMember();
    void PromoteMember();
    void Ask(const std::string& question, bool demote);
    std::string EscapedName() const { return Text::Escape(nameText.GetText()); }

    Text& nameText = Widget<Text>("nameText");
    // The crown, shown on the Admin's row only.
    Image& nameIconImage = Widget<Image>("nameIconImage");
    Object& onlineIconImage = Widget<Object>("onlineIconImage");
    Image& petIconImage = Widget<Image>("petIconImage");
    Button& adminButtonsDemote = Widget<Button>("demoteButton");
    Button& adminButtonsPromote = Widget<Button>("promoteButton");

    GuildMember guildMember;
};

}  // namespace tarnwick
