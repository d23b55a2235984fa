/*
 * Serves the requests that found, list, staff and disband guilds. Operations that need a standing
 * in the guild go through GuildWhereCallerIs, which turns the public id into the row number used
 * by the queries and checks the caller's role before anything changes. Accounts go back to the
 * game as entities built by ToEntity, and roles travel as the ids in kRoleIds. Accepting an
 * applicant also records the change with the chat, so that its line can be posted afterwards.
 */
#include "server/guilds/Groups.h"

#include "server/accounts/Accounts.h"
#include "server/guilds/Chat.h"
#include "server/guilds/Guild.h"
#include "server/store/Schema.h"

namespace tarnwick::server {
namespace {

// Serves both ways: RoleNamed looks an id up here, and the list of members comes out in this
// order, Admin first.
constexpr std::pair<Role, const char*> kRoleIds[] = {
    {Role::Admin, kAdminsRole}, {Role::Officer, kOfficersRole}, {Role::Member, kMembersRole}};

Role RoleNamed(const std::string& roleId) {
    for (const auto& [role, id] : kRoleIds) {
        if (roleId == id) return role;
    }
    throw Refusal(ErrorCode::RoleDoesNotExist, "There is no such role.");
}

// Finds the guild and refuses a caller who has less than that role in it.
int64_t GuildWhereCallerIs(Role least, const Call& call, const std::string& guildId) {
    const int64_t guild = GuildNumber(call.db, guildId);
    RequireRole(call, guild, least);
    return guild;
}

EntityWithLineage ToEntity(const Account& account) {
    return {TitlePlayerKey(account.titleId), {{kMasterPlayerType, {account.masterId, kMasterPlayerType}}}};
}

// Tells whether there was an application to remove. Accepting depends on the answer, while
// declining ignores it.
bool RemoveApplication(Database& db, int64_t guild, const Account& applicant) {
    return db.Run("DELETE FROM applications WHERE guild = ? AND account = ?", guild, applicant.number) > 0;
}

}  // namespace

GroupInfo Serve(const Call& call, const CreateGroupRequest& request) {
    Database& db = call.db;
    // An empty entity id stands for the caller, here and in the list of memberships.
    RequireRight(request.Entity.Id.empty() || request.Entity.Id == call.caller.titleId,
                 "Players found guilds only for themselves.");
    RequireName(request.GroupName, kMaxGuildNameLength, "The guild's name");
    Require(!db.Has("SELECT 1 FROM guilds WHERE name = ?", request.GroupName), ErrorCode::GroupNameNotAvailable,
            "A guild of that name exists.");

    // The public id is made from the row's number, which exists only after the insert, so the row
    // goes in without an id and receives it next.
    const auto guild = db.Get<int64_t>("INSERT INTO guilds (name) VALUES (?) RETURNING number", request.GroupName);
    const std::string id = PublicId(IdKind::Guild, guild);
    db.Run("UPDATE guilds SET id = ? WHERE number = ?", id, guild);
    Admit(db, guild, call.caller, Role::Admin);
    return {GroupKey(id), request.GroupName};
}

EmptyResult Serve(const Call& call, const CreateSharedGroupRequest& request) {
    const int64_t guild = GuildWhereCallerIs(Role::Admin, call, request.SharedGroupId);
    // A shared group goes by its guild's id, so the guild has to exist first. A second insert is
    // ignored and changes no row, and that zero becomes the refusal.
    RequireValid(call.db.Run("INSERT OR IGNORE INTO shared_groups VALUES (?)", guild) > 0, "That shared group exists.");
    return {};
}

GroupInfo Serve(const Call& call, const GetGroupRequest& request) {
    const auto id = call.db.Find<std::string>("SELECT id FROM guilds WHERE name = ?", request.GroupName);
    Require(id.has_value(), ErrorCode::ProfileDoesNotExist, "There is no guild of that name.");
    return {GroupKey(*id), request.GroupName};
}

EmptyResult Serve(const Call& call, const DeleteGroupRequest& request) {
    Disband(call.db, GuildWhereCallerIs(Role::Admin, call, request.Group.Id));
    return {};
}

ListMembershipResult Serve(const Call& call, const ListMembershipRequest& request) {
    using Row = std::tuple<std::string, std::string>;
    const Account account = request.Entity.Id.empty() ? call.caller : AccountByEntity(call.db, request.Entity);
    // The default account is answered with every guild there is, whether or not it has a row in
    // members; other accounts get just the guilds they belong to.
    const std::vector<Row> guilds =
        account.titleId == kDefaultAccountTitleId
            ? call.db.All<Row>("SELECT id, name FROM guilds ORDER BY number")
            : call.db.All<Row>("SELECT id, name FROM members JOIN guilds ON guilds.number = guild WHERE account = ?",
                               account.number);
    ListMembershipResult result;
    for (const auto& [id, name] : guilds) result.Groups.push_back({GroupKey(id), name});
    return result;
}

ListGroupMembersResult Serve(const Call& call, const ListGroupMembersRequest& request) {
    const int64_t guild = GuildNumber(call.db, request.Group.Id);
    ListGroupMembersResult result;
    for (const auto& [role, roleId] : kRoleIds) {
        RoleMembers entry{roleId};
        // The default account is added to the Members of each guild without being looked up as
        // one. The Member entry is therefore never empty, whereas a guild without Officers has no
        // Officer entry at all.
        if (role == Role::Member)
            entry.Members.push_back(ToEntity(AccountByMasterId(call.db, kDefaultAccountMasterId)));
        for (const Account& member : MembersInRole(call.db, guild, role)) entry.Members.push_back(ToEntity(member));
        if (!entry.Members.empty()) result.Members.push_back(std::move(entry));
    }
    return result;
}

ListGroupApplicationsResult Serve(const Call& call, const ListGroupApplicationsRequest& request) {
    const int64_t guild = GuildWhereCallerIs(Role::Officer, call, request.Group.Id);
    ListGroupApplicationsResult result;
    for (const auto account :
         call.db.All<int64_t>("SELECT account FROM applications WHERE guild = ? ORDER BY number", guild)) {
        result.Applications.push_back({ToEntity(AccountByNumber(call.db, account))});
    }
    return result;
}

EmptyResult Serve(const Call& call, const AcceptGroupApplicationRequest& request) {
    const int64_t guild = GuildWhereCallerIs(Role::Officer, call, request.Group.Id);
    const Account applicant = AccountByEntity(call.db, request.Entity);
    // Removing the application is also the proof that the player asked to join: a second accept
    // finds no row and is refused before Admit runs again.
    Require(RemoveApplication(call.db, guild, applicant), ErrorCode::ApplicationNotFound,
            "That player has not applied.");
    Admit(call.db, guild, applicant, Role::Member);
    ExpectAnnouncement(call, guild, applicant, MembershipChange::Joined);
    return {};
}

// Two officers may decline the same application, and both have what they asked for.
EmptyResult Serve(const Call& call, const RemoveGroupApplicationRequest& request) {
    const int64_t guild = GuildWhereCallerIs(Role::Officer, call, request.Group.Id);
    RemoveApplication(call.db, guild, AccountByEntity(call.db, request.Entity));
    return {};
}

// The game hands a guild over in two requests: it promotes the Officer, then the Admin steps down. The first does both
// here, so that a lost second one cannot leave two Admins, and the second finds its work done.
EmptyResult Serve(const Call& call, const ChangeMemberRoleRequest& request) {
    Database& db = call.db;
    // Officer is enough at this point because an Admin who has handed the guild over is already an
    // Officer when the second request comes. Every other change needs an Admin, checked further
    // down.
    const int64_t guild = GuildWhereCallerIs(Role::Officer, call, request.Group.Id);
    // Also guards front() below against an empty list.
    RequireValid(request.Members.size() == 1, "Roles change for one member at a time.");
    const Account member = AccountByEntity(db, request.Members.front());
    const Role from = RoleNamed(request.OriginRoleId);
    const Role to = RoleNamed(request.DestinationRoleId);

    if (member.number == call.caller.number) {
        // Changes nothing: it only confirms the step down. After the first request the caller is
        // an Officer, so Admin to Officer succeeds here, while the same request without a handover
        // finds the caller still Admin and is refused.
        const bool hasSteppedDown = from == Role::Admin && to == Role::Officer && RoleIn(db, guild, member) == to;
        RequireRight(hasSteppedDown, "Players cannot change their own role.");
        return {};
    }
    RequireRole(call, guild, Role::Admin);
    // The role named as the origin must still hold, so a request based on an outdated list is
    // refused instead of overwriting a newer change.
    Require(RoleIn(db, guild, member) == from, ErrorCode::RoleDoesNotExist, "That player does not have that role.");
    if (to == Role::Admin) {
        RequireRight(from == Role::Officer, "Only an Officer can take the guild over.");
        // The caller steps down before the member is raised below, so the guild does not have two
        // Admins even between the two writes.
        SetRole(db, call.caller, Role::Officer);
        PassOnGuildEntry(db, call.caller, member);
    }
    SetRole(db, member, to);
    return {};
}

}  // namespace tarnwick::server
