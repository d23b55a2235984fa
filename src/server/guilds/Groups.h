/*
 * Declares one overload of Serve for each kind of request, so the request's type alone picks the
 * operation. The Call brings the caller and the database, and a refusal is thrown, not returned.
 */
#pragma once

#include "backend/Groups.h"
#include "server/Call.h"

// The operations that found and disband a guild, and settle its applications and roles.
namespace tarnwick::server {

GroupInfo Serve(const Call& call, const CreateGroupRequest& request);
EmptyResult Serve(const Call& call, const CreateSharedGroupRequest& request);
GroupInfo Serve(const Call& call, const GetGroupRequest& request);
EmptyResult Serve(const Call& call, const DeleteGroupRequest& request);
ListMembershipResult Serve(const Call& call, const ListMembershipRequest& request);
ListGroupMembersResult Serve(const Call& call, const ListGroupMembersRequest& request);
ListGroupApplicationsResult Serve(const Call& call, const ListGroupApplicationsRequest& request);
EmptyResult Serve(const Call& call, const AcceptGroupApplicationRequest& request);
// Succeeds even when the application is already gone, unlike accepting one.
EmptyResult Serve(const Call& call, const RemoveGroupApplicationRequest& request);
EmptyResult Serve(const Call& call, const ChangeMemberRoleRequest& request);

}  // namespace tarnwick::server
