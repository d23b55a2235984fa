/*
 * Founds guilds, fills the finder and sends applications. Searching by text and drawing at random
 * both end in ListGuilds, which fetches a document per group and turns suitable ones into rows.
 * Founding is a chain of three requests in which each step starts from the reply to the one
 * before. Creating and applying both publish the player's save first.
 */
#include <utility>

#include "base/Random.h"
#include "game/core/account/LoginManager.h"
#include "game/core/player/PlayerManager.h"
#include "game/core/save/SaveManager.h"
#include "game/core/startup/GameManager.h"
#include "game/social/guild/GuildMenu.h"
#include "game/social/guild/GuildMenuCreate.h"
#include "game/social/guild/GuildMenuGuildless.h"
#include "game/social/guild/GuildRequests.h"
#include "game/ui/feedback/Printer.h"

namespace tarnwick {
namespace {

constexpr size_t kMaxGuildFinderListing = 20;
constexpr double kDaysUntilInactive = 7;

GuildMenuGuildless& Finder() { return GuildMenu::instance->guildlessUI; }
void EndSearch() { Finder().EndSearch(); }
void EndCreation() { GuildMenu::instance->createGuildUI.creatingGuild = false; }

// A guild's time moves on whenever one of its members plays on a new day.
bool IsActive(const backend::GuildDocument& guild) {
    // A guild whose time is the 1st at 10:00 counts as active until the 8th at 10:00. One without
    // a name is never listed as active.
    const DateTime inactiveFrom = GameManager::Parse(guild.guildTime).AddDays(kDaysUntilInactive);
    return !guild.guildName.empty() && GameManager::instance->GetUtcNow() < inactiveFrom;
}

// Fewer than 20 groups are returned in the order they came; from 20 upwards, 20 are drawn at
// random. The parameter is a copy, so drawing does not alter the caller's list.
std::vector<backend::GroupInfo> DrawListing(std::vector<backend::GroupInfo> groups) {
    if (groups.size() < kMaxGuildFinderListing) return groups;
    std::vector<backend::GroupInfo> drawn;
    while (drawn.size() < kMaxGuildFinderListing) drawn.push_back(Random::Take(groups));
    return drawn;
}

// The backend checks the hero's level in the stored save, and the guild's screens show the player from it.
void PublishRecord() { SaveManager::instance->InitiateDataSave(true, false); }

}  // namespace

void GuildManager::CreateGuild(const std::string& name) {
    // From the first step on the group exists, and a refresh finds it however the others end.
    const auto finish = [this] {
        EndCreation();
        GetGuild();
    };
    const auto onGroup = [this, finish](const backend::GroupInfo& created) {
        // The reply is passed by reference, so the enrolment is built now and captured by value
        // for the later step. The default account is enrolled as well: GetRandomGuilds finds
        // guilds by listing the groups of that account.
        const backend::GuildCall enrol{
            .GuildId = created.Group.Id,
            .AddDefaultMember = MemberJson(backend::kDefaultAccountMasterId, backend::kDefaultAccountTitleId),
            .AddGuildMember = MemberJson(LocalMember())};
        const auto onSharedGroup = [this, enrol, finish](const backend::EmptyResult&) {
            CallFunction(
                enrol, [finish](const Result&) { finish(); }, finish);
        };
        // The shared group takes the id of the new group, and the members are enrolled only once
        // it exists.
        Send(backend::CreateSharedGroupRequest{created.Group.Id}, onSharedGroup, finish);
    };
    PublishRecord();
    // If this first request fails there is no group to find, so the creating flag is cleared
    // without a refresh.
    Send(backend::CreateGroupRequest{name, backend::TitlePlayerKey(LoginManager::instance->playerTitleId)}, onGroup,
         EndCreation);
}

void GuildManager::SearchGuilds(const std::string& searchText) {
    // Passing false shows a guild that was asked for even when it has been inactive for a week.
    const auto onFound = [this](const backend::GroupInfo& found) { ListGuilds({found}, false); };
    Send(backend::GetGroupRequest{searchText}, onFound, EndSearch);
}

void GuildManager::GetRandomGuilds() {
    const auto onAll = [this](const backend::ListMembershipResult& all) { ListGuilds(DrawListing(all.Groups), true); };
    Send(backend::ListMembershipRequest{backend::TitlePlayerKey(backend::kDefaultAccountTitleId)}, onAll, EndSearch);
}

// Replies keep their order, so the search ends with the last one and two searches never mix their rows.
void GuildManager::ListGuilds(const std::vector<backend::GroupInfo>& groups, bool onlyIfActive) {
    if (groups.empty()) EndSearch();
    for (const backend::GroupInfo& group : groups) {
        // Whether this is the last group is worked out now and stored as a bool, because the
        // vector may be gone when the reply arrives.
        const auto show = [onlyIfActive, last = &group == &groups.back()](const Result& found) {
            if (found && (!onlyIfActive || IsActive(*found))) Finder().AddGuildRow(*found);
            if (last) EndSearch();
        };
        // A failed request counts as an empty result: it adds no row, but if it was the last one
        // it still ends the search.
        CallFunction({.GuildId = group.Group.Id}, show, [show] { show({}); });
    }
}

void GuildManager::ApplyToGuild(const std::string& guildId, Action onFailure) {
    // The reply is not examined for whether the player was admitted or merely applied; the refresh
    // finds the membership if there is one.
    const auto onApplied = [this](const Result&) {
        Printer::Print("Successfully applied to guild.");
        GetGuild();
    };
    PublishRecord();
    CallFunction({.GuildId = guildId,
                  .AddGuildMember = MemberJson(LocalMember()),
                  .AddGuildChatMessage = ToJson(GetAddGuildMemberMessage(PlayerManager::instance->player.username))},
                 onApplied, std::move(onFailure));
}

}  // namespace tarnwick
