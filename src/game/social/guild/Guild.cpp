/*
 * Translates between the backend's role ids and Role; a new role must be added to both functions,
 * or it turns into Member.
 */
#include "game/social/guild/Guild.h"

#include "backend/Groups.h"

namespace tarnwick {

GuildMember::Role GuildMember::GetRole(std::string_view roleId) {
    if (roleId == backend::kAdminsRole) return Role::Admin;
    return roleId == backend::kOfficersRole ? Role::Officer : Role::Member;
}

const char* GuildMember::GetRoleId(Role role) {
    if (role == Role::Admin) return backend::kAdminsRole;
    return role == Role::Officer ? backend::kOfficersRole : backend::kMembersRole;
}

}  // namespace tarnwick
