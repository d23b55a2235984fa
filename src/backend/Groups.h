/*
 * Describes the requests that create, find and delete groups, list their members and applications,
 * and change roles. Requests name groups and players by `EntityKey`, and a player's key here holds
 * the title id. The member and application lists give the lineage as well, from which the master
 * id for other calls can be read. A group's name leads to its key through `GetGroupRequest`, and
 * the other calls on a group take that key.
 */
#pragma once

#include <string>
#include <vector>

#include "backend/Entity.h"
#include "backend/Wire.h"

// Who belongs to a guild, and in which role. Joining and leaving go through the function of GuildDocument.h.
namespace tarnwick::backend {

// These are ids for `RoleId` and for the two role fields of `ChangeMemberRoleRequest`, so they
// must be spelled as the backend spells them.
inline constexpr const char* kAdminsRole = "admins";
inline constexpr const char* kOfficersRole = "officers";
inline constexpr const char* kMembersRole = "members";

struct GroupInfo {
    EntityKey Group;
    std::string GroupName;
    JSON_FIELDS(Group, GroupName)
};

// The creator becomes the Admin.
struct CreateGroupRequest {
    static constexpr const char* kPath = "/Group/CreateGroup";
    using Reply = GroupInfo;

    std::string GroupName;
    EntityKey Entity;
    JSON_FIELDS(GroupName, Entity)
};

// Unlike its neighbours it goes to a `/Client` path and takes a bare id instead of an `EntityKey`.
struct CreateSharedGroupRequest {
    static constexpr const char* kPath = "/Client/CreateSharedGroup";
    using Reply = EmptyResult;

    std::string SharedGroupId;
    JSON_FIELDS(SharedGroupId)
};

// An unknown name is ProfileDoesNotExist.
struct GetGroupRequest {
    static constexpr const char* kPath = "/Group/GetGroup";
    using Reply = GroupInfo;

    std::string GroupName;
    JSON_FIELDS(GroupName)
};

struct DeleteGroupRequest {
    static constexpr const char* kPath = "/Group/DeleteGroup";
    using Reply = EmptyResult;

    EntityKey Group;
    JSON_FIELDS(Group)
};

struct ListMembershipResult {
    std::vector<GroupInfo> Groups;
    JSON_FIELDS(Groups)
};

// Asked for the default account, which is in every guild, this lists all guilds.
struct ListMembershipRequest {
    static constexpr const char* kPath = "/Group/ListMembership";
    using Reply = ListMembershipResult;

    EntityKey Entity;
    JSON_FIELDS(Entity)
};

// Members come grouped by role, so finding a player's role means searching the `Members` of each
// entry and taking its `RoleId`.
struct RoleMembers {
    std::string RoleId;
    std::vector<EntityWithLineage> Members;
    JSON_FIELDS(RoleId, Members)
};

struct ListGroupMembersResult {
    std::vector<RoleMembers> Members;
    JSON_FIELDS(Members)
};

struct ListGroupMembersRequest {
    static constexpr const char* kPath = "/Group/ListGroupMembers";
    using Reply = ListGroupMembersResult;

    EntityKey Group;
    JSON_FIELDS(Group)
};

struct GroupApplication {
    EntityWithLineage Entity;
    JSON_FIELDS(Entity)
};

struct ListGroupApplicationsResult {
    std::vector<GroupApplication> Applications;
    JSON_FIELDS(Applications)
};

struct ListGroupApplicationsRequest {
    static constexpr const char* kPath = "/Group/ListGroupApplications";
    using Reply = ListGroupApplicationsResult;

    EntityKey Group;
    JSON_FIELDS(Group)
};

// Takes a plain key, so pass `Entity.Key` from the `GroupApplication`, not the whole entry.
struct AcceptGroupApplicationRequest {
    static constexpr const char* kPath = "/Group/AcceptGroupApplication";
    using Reply = EmptyResult;

    EntityKey Group;
    EntityKey Entity;
    JSON_FIELDS(Group, Entity)
};

struct RemoveGroupApplicationRequest {
    static constexpr const char* kPath = "/Group/RemoveGroupApplication";
    using Reply = EmptyResult;

    EntityKey Group;
    EntityKey Entity;
    JSON_FIELDS(Group, Entity)
};

// One request moves all the listed members between the same two roles: a promotion goes from
// "members" to "officers", a demotion the other way.
struct ChangeMemberRoleRequest {
    static constexpr const char* kPath = "/Group/ChangeMemberRole";
    using Reply = EmptyResult;

    EntityKey Group;
    std::string OriginRoleId;
    std::string DestinationRoleId;
    std::vector<EntityKey> Members;
    JSON_FIELDS(Group, OriginRoleId, DestinationRoleId, Members)
};

}  // namespace tarnwick::backend
