#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "backend/GuildDocument.h"
#include "game/core/player/Player.h"

namespace tarnwick {

using backend::GuildChatMessage;
using backend::GuildWorkOrder;

// A player in a guild, or one who has applied to it.
struct GuildMember {
    enum class Role { Member, Admin, Officer };

    // Member for an id that names no role.
    static Role GetRole(std::string_view roleId);
    static const char* GetRoleId(Role role);

    bool HasSave() const { return !player.saveTime.empty(); }

    // As last saved; a new record when there is no save that can be read.
    Player player;
    std::string playerMasterId;
    std::string playerTitleId;
    Role role = Role::Member;
};

// The backend's document, with the members that the game looks up by itself. The id is empty without a guild.
struct Guild : backend::GuildDocument {
    // The Admin, then the Officers, then the Members; by name within each role.
    std::vector<GuildMember> guildMembers;
};

}  // namespace tarnwick
