/*
 * Loads the member list and the applications, and changes who belongs and in which role. The
 * backend lists ids and roles only, so LoadSaves fetches each player's save before anything is
 * shown. Changes that depend on membership or room ask the backend again first, because the local
 * list can be out of date. Once a change succeeds, the guild or the list of applications is loaded
 * again.
 */
#include <algorithm>
#include <memory>

#include "backend/Statistics.h"
#include "base/Strings.h"
#include "game/core/account/LoginManager.h"
#include "game/core/content/GameSettings.h"
#include "game/core/player/PlayerManager.h"
#include "game/social/guild/GuildEditDetailsMenu.h"
#include "game/social/guild/GuildMenu.h"
#include "game/social/guild/GuildMenuGuilded.h"
#include "game/social/guild/GuildPendingApplicationsMenu.h"
#include "game/social/guild/GuildRequests.h"
#include "game/social/inspection/PublicRecord.h"
#include "game/social/leaderboards/LeaderboardManager.h"
#include "game/ui/feedback/Printer.h"
#include "game/ui/prompts/InformationPrompt.h"

namespace tarnwick {
namespace {

using Role = GuildMember::Role;

// Without their saves, and without the default account.
std::vector<GuildMember> PlayersOf(const backend::ListGroupMembersResult& group) {
    std::vector<GuildMember> members;
    for (const backend::RoleMembers& role : group.Members) {
        for (const backend::EntityWithLineage& entity : role.Members) {
            if (entity.Key.Id == backend::kDefaultAccountTitleId) continue;
            // The role comes from the group that the entity is listed under, and the empty player
            // is filled in by LoadSaves.
            members.push_back({{}, entity.MasterId(), entity.Key.Id, GuildMember::GetRole(role.RoleId)});
        }
    }
    return members;
}

// false sorts before true: the Admin gives (false, true), an Officer (true, false) and a Member
// (true, true). Equal roles are ordered by name, regardless of case.
auto PlaceInList(const GuildMember& member) {
    return std::tuple(member.role != Role::Admin, member.role != Role::Officer, ToLower(member.player.username));
}

}  // namespace

GuildMember GuildManager::LocalMember() {
    return {PlayerManager::instance->player, LoginManager::instance->playerMasterId,
            LoginManager::instance->playerTitleId};
}

// Nothing is called back when a request fails, or when the player has left the guild in the meantime.
void GuildManager::LoadSaves(Members members, std::function<void(Members)> onLoaded) {
    // With nobody to load, no reply would ever trigger the callback, so it is called at once.
    if (members.empty()) return onLoaded({});
    // Shared by all the reply handlers, which outlive this call. Members are added in the order of
    // the replies, so the callback must not rely on the order passed in.
    const auto loaded = std::make_shared<Members>();
    for (const GuildMember& member : members) {
        const auto onSave = [this, member, loaded, onLoaded, total = members.size(),
                             guildId = guild.guildId](const backend::GetUserDataResult& stored) {
            // A save that cannot be read gives a blank player, so the member still counts towards
            // the total and the list can be completed.
            loaded->emplace_back(member).player = ReadPublicRecord(stored).value_or(Player());
            if (loaded->size() == total && guildId == guild.guildId) onLoaded(std::move(*loaded));
        };
        Send(backend::GetUserDataRequest{member.playerMasterId}, onSave);
    }
}

void GuildManager::LoadGuildMembers() {
    Send(backend::ListGroupMembersRequest{guildGroup.Group}, [this](const backend::ListGroupMembersResult& group) {
        // Checked when the reply arrives, since the player may have lost the guild after the
        // request was sent.
        if (PlayerManager::instance->Guilded()) LoadSaves(PlayersOf(group), Bind(&GuildManager::ShowMembers));
    });
}

void GuildManager::ShowMembers(Members members) {
    std::ranges::stable_sort(members, {}, PlaceInList);
    // Must be stored before the calls below: GetLocalMemberRole looks the player up in this list.
    guild.guildMembers = std::move(members);
    GuildMenu::instance->guildUI.LoadMemberRows();
    if (GetLocalMemberRole() == Role::Admin) LoadGuildApplications();
    GuildMenu::instance->guildUI.LoadChat();
}

void GuildManager::LoadGuildApplications() {
    Send(backend::ListGroupApplicationsRequest{guildGroup.Group},
         [this](const backend::ListGroupApplicationsResult& result) {
             Members applicants;
             for (const backend::GroupApplication& application : result.Applications) {
                 applicants.push_back({{}, application.Entity.MasterId(), application.Entity.Key.Id});
             }
             // When no applications are left, LoadSaves passes on an empty list at once, which
             // clears the menu after the last one has been answered.
             LoadSaves(std::move(applicants),
                       [](const Members& loaded) { GuildPendingApplicationsMenu::instance->SetApplicants(loaded); });
         });
}

// Applicants may have joined a guild since they applied, so their membership is looked up first.
// If they have one, the prompt's action declines the application.
void GuildManager::AcceptApplication(const GuildMember& applicant) {
    Send(backend::ListMembershipRequest{backend::TitlePlayerKey(applicant.playerTitleId)},
         [this, applicant](const backend::ListMembershipResult& membership) {
             if (membership.Groups.empty()) return AdmitIfRoom(applicant);
             InformationPrompt::instance->ShowMessage(
                 "This player has already joined another guild!",
                 Bind([this, titleId = applicant.playerTitleId] { DeclineApplication(titleId); }), "Okay", true);
         });
}

void GuildManager::AdmitIfRoom(const GuildMember& applicant) {
    // Captured by value, so the acceptance and the announcement go to this group even if the local
    // guild changes before the replies come.
    const backend::EntityKey group = backend::GroupKey(guild.guildId);
    const auto announce = [this, applicant, group](const backend::EmptyResult&) {
        Printer::Print("Successfully accepted application.");
        CallAndRefresh({.GuildId = group.Id,
                        .AcceptGuildApplication = MemberJson(applicant),
                        .AddGuildChatMessage = ToJson(GetAddGuildMemberMessage(applicant.player.username))});
        // A refresh brings the applications only to the Admin.
        LoadGuildApplications();
    };
    const backend::AcceptGroupApplicationRequest accept{group, backend::TitlePlayerKey(applicant.playerTitleId)};
    Send(backend::ListGroupMembersRequest{group}, [=, this](const backend::ListGroupMembersResult& members) {
        // Counts the players in a fresh list, without the default account. If maxMembers were 30,
        // a guild of 29 would admit the applicant and one of 30 would not.
        if (std::ssize(PlayersOf(members)) < GameSettings::Get().maxMembers) return Send(accept, announce);
        InformationPrompt::instance->ShowMessage(
            "You cannot invite anymore players to the guild as it is at max capacity!");
    });
}

void GuildManager::DeclineApplication(const std::string& applicantTitleId) {
    Send(backend::RemoveGroupApplicationRequest{backend::GroupKey(guild.guildId),
                                                backend::TitlePlayerKey(applicantTitleId)},
         [this](const backend::EmptyResult&) { LoadGuildApplications(); });
}

// Demoting a Member removes them from the guild, and promoting one makes an Officer. For an
// Officer, demotion leads to Member and promotion hands over the guild.
void GuildManager::PromoteMember(const GuildMember& member, bool demote) {
    const Action refresh = [this] { GetGuild(); };
    if (member.role == Role::Member) {
        demote ? RemoveMember(member) : ChangeRole(member.playerTitleId, Role::Member, Role::Officer, refresh);
    } else if (demote) {
        ChangeRole(member.playerTitleId, Role::Officer, Role::Member, refresh);
    } else {
        // The successor is raised first and the local player steps down only after that has
        // succeeded, so the guild is not left without an Admin between the two requests.
        ChangeRole(member.playerTitleId, Role::Officer, Role::Admin, [this] { StepDown(); });
    }
}

// onChanged runs on success alone. The caller must name the role that the player holds now, since
// the request moves them from one role to the other.
void GuildManager::ChangeRole(const std::string& titleId, Role from, Role to, Action onChanged) {
    const backend::ChangeMemberRoleRequest request{
        guildGroup.Group, GuildMember::GetRoleId(from), GuildMember::GetRoleId(to), {backend::TitlePlayerKey(titleId)}};
    Send(request, [onChanged](const backend::EmptyResult&) { onChanged(); });
}

// The guild's place on the leaderboard is its Admin's entry, so the former Admin gives theirs up.
void GuildManager::StepDown() {
    ChangeRole(LoginManager::instance->playerTitleId, Role::Admin, Role::Officer, [this] {
        LeaderboardManager::instance->Upload(
            {backend::kGuildBossLevelStatistic, 0, LoginManager::instance->playerMasterId});
        GetGuild();
    });
}

void GuildManager::RemoveMember(const GuildMember& member) {
    // The name is copied because the member reference may no longer be valid when the reply
    // arrives.
    const auto onRemoved = [this, name = member.player.username](const Result&) {
        Printer::Print("Successfully removed member from guild.");
        // Sent before the refresh, while the guild still has its id: if the local player is the
        // one who left, the refresh ends in ClearGuild.
        SendChatMessage(backend::LeaveLine(name, Now()));
        GetGuild();
    };
    const backend::GuildCall removal{.GuildId = guild.guildId, .RemoveGuildMember = MemberJson(member)};
    const auto onMembers = [=, this, titleId = member.playerTitleId](const backend::ListGroupMembersResult& group) {
        const auto isThatAdmin = [&](const GuildMember& each) {
            return each.role == Role::Admin && each.playerTitleId == titleId;
        };
        // The role is taken from the fresh list and not from the member passed in, as the guild
        // may have been handed over since the last refresh. Anybody but the Admin can be removed.
        if (std::ranges::none_of(PlayersOf(group), isThatAdmin)) return CallFunction(removal, onRemoved);
        InformationPrompt::instance->ShowMessage("You cannot leave the guild as you are the admin!");
        GetGuild();
    };
    Send(backend::ListGroupMembersRequest{guildGroup.Group}, onMembers);
}

void GuildManager::DisbandGuild() {
    Send(backend::DeleteGroupRequest{guildGroup.Group}, [this](const backend::EmptyResult&) {
        // This refresh leads to ClearGuild if the player has no group left; the title and the
        // details menu are updated without waiting for it.
        GetGuild();
        GuildMenu::instance->titleText.SetText("No Guild");
        GuildEditDetailsMenu::instance->Close(false);
    });
}

}  // namespace tarnwick
