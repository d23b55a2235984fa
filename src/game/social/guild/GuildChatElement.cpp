/*
 * Fills one chat bubble, telling apart the player's own lines, other members' lines and those of
 * the default account. The sender's id decides side, colours and whether the text may carry
 * markup.
 */
#include "game/social/guild/GuildChatElement.h"

#include <fmt/core.h>

#include "game/core/account/LoginManager.h"
#include "game/social/guild/GuildManager.h"
#include "game/social/guild/GuildMemberElement.h"
#include "game/ui/windows/InterfaceManager.h"

namespace tarnwick {
namespace {

constexpr float kBubbleIndent = 30;

// A line of the default account is one colour tag around words that hold a player's name.
std::string KeepOuterTagOnly(const std::string& message) {
    constexpr std::string_view kClosingTag = "</color>";
    // Without the outer tag at both ends, the whole line is escaped.
    if (!message.starts_with("<color=") || !message.ends_with(kClosingTag)) return Text::Escape(message);
    const size_t end = message.size() - kClosingTag.size();
    // In "<color=red>Bob</color>" start is 11 and end is 14, so only "Bob" is escaped. If the
    // opening tag is never closed, the first '>' is that of the closing tag, and the minimum keeps
    // start from passing end.
    const size_t start = std::min(message.find('>') + 1, end);
    return message.substr(0, start) + Text::Escape(message.substr(start, end - start)) + message.substr(end);
}

}  // namespace

REGISTER_COMPONENT(GuildChatElement);

void GuildChatElement::SetMessageById(const std::string& senderMasterId, const std::string& message,
                                      const std::string& timestamp) {
    const GuildManager& manager = *GuildManager::instance;
    const bool own = senderMasterId == LoginManager::instance->playerMasterId;
    const bool system = senderMasterId == backend::kDefaultAccountMasterId;

    background.SetBackground(NamedColor(own ? "selfChatBubble" : "otherChatBubble"));
    object.SetPadding({.right = own ? 0 : kBubbleIndent, .left = own ? kBubbleIndent : 0});
    senderText.SetText(fmt::format("{} says... ({})", manager.GetGuildMemberUsername(senderMasterId), timestamp));
    senderText.SetColor(system ? InterfaceManager::uiCommon
                               : GuildMemberElement::GetRoleColor(manager.GetMemberRole(senderMasterId)));
    // Members' words are shown literally and need no escaping; the default account's line has its
    // colour tag read, so its inner part is escaped instead.
    messageText.SetLiteral(!system);
    messageText.SetText(system ? KeepOuterTagOnly(message) : message);
}

}  // namespace tarnwick
