#pragma once

#include <string>

#include "engine/widgets/Widgets.h"

namespace tarnwick {

// One line of the guild's chat, in a bubble.
class GuildChatElement : public Component {
public:
    // The timestamp is shown as it stands.
    void SetMessageById(const std::string& senderMasterId, const std::string& message, const std::string& timestamp);

private:
    Object& background = Widget<Object>("bubble");
    Text& senderText = Widget<Text>("senderText");
    Text& messageText = Widget<Text>("messageText");
};

}  // namespace tarnwick
