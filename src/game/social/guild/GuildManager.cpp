/*
 * Keeps the local copy of the player's guild in step with the backend. A refresh runs as a chain
 * of replies: GetGuild finds the group, LoadGuild fetches the document, and OnGuildLoaded stores
 * it, asks for due resets, updates the screens and loads the members. A player without a group
 * ends in ClearGuild instead. CallFunction carries the guild's cloud function calls, and OnError
 * decides which refusals are explained to the player and followed by a refresh.
 */
#include <fmt/core.h>

#include <algorithm>
#include <numeric>

#include "base/Numbers.h"
#include "game/core/account/Errors.h"
#include "game/core/account/LoginManager.h"
#include "game/core/content/Formulas.h"
#include "game/core/content/ItemDatabase.h"
#include "game/core/player/PlayerManager.h"
#include "game/core/startup/GameManager.h"
#include "game/social/guild/GuildMenu.h"
#include "game/social/guild/GuildMenuGuilded.h"
#include "game/social/guild/GuildRequests.h"
#include "game/ui/feedback/Printer.h"
#include "game/ui/prompts/InformationPrompt.h"

namespace tarnwick {
namespace {

constexpr double kUpdateTimer = 60;

// The pointer leads into guildMembers, so it must not be kept: the next member list replaces the
// vector.
const GuildMember* FindMember(const Guild& guild, const std::string& playerMasterId) {
    const auto member = std::ranges::find(guild.guildMembers, playerMasterId, &GuildMember::playerMasterId);
    return member == guild.guildMembers.end() ? nullptr : &*member;
}

}  // namespace

REGISTER_COMPONENT(GuildManager);

void GuildManager::Initialize() {
    GetGuild();
    // Drops the timer of an earlier call; without this, each call would add another repeating
    // refresh.
    CancelInvoke();
    InvokeRepeating(&GuildManager::GetGuild, kUpdateTimer, kUpdateTimer);
}

// The first group in the reply is taken as the guild. guildGroup must be set before LoadGuild,
// which builds its request from it.
void GuildManager::GetGuild() {
    const backend::ListMembershipRequest request{backend::TitlePlayerKey(LoginManager::instance->playerTitleId)};
    Send(request, [this](const backend::ListMembershipResult& membership) {
        if (membership.Groups.empty()) return ClearGuild();
        guildGroup = membership.Groups.front();
        LoadGuild();
    });
}

// Also runs on every refresh of a player who has no guild, so the part that concerns the screens
// is skipped unless the guild's own screen is still open.
void GuildManager::ClearGuild() {
    guild = {};
    guildGroup = {};
    Player& player = PlayerManager::instance->player;
    player.guild.clear();
    player.guildBossFights = 0;
    player.guildBossFightsWeekly = 0;

    GuildMenu& menu = *GuildMenu::instance;
    if (!menu.guildUI.object.IsActive()) return;
    player.lastGuildMessageRead.clear();
    menu.ShowGuildLost();
}

// The size is that of the member list from the previous refresh, because LoadGuildMembers starts
// only after this call has been answered.
void GuildManager::LoadGuild() {
    CallFunction({.Caller = RawJson{MemberJson(LocalMember())},
                  .GuildId = guildGroup.Group.Id,
                  .SetGuildId = guildGroup.Group.Id,
                  .SetGuildName = guildGroup.GroupName,
                  .SetGuildSize = static_cast<int>(guild.guildMembers.size())},
                 Bind(&GuildManager::OnGuildLoaded));
}

// An empty result ends the refresh here and leaves the guild as it was. Otherwise SetGuild has to
// come first, since the name, the resets and the screens below all read the new document.
void GuildManager::OnGuildLoaded(const Result& document) {
    if (!document) return;
    Printer::Print("Successfully got guild group object.");
    SetGuild(document);
    // Not with the membership, whose first reply comes before the player's record has been loaded.
    PlayerManager::instance->player.guild = guild.guildName;
    PerformDueResets();
    GuildMenu::instance->ActivateGuildUI();
    GuildMenu::instance->guildUI.LoadGuildEvents();
    LoadGuildMembers();

    // A reset of the talents lowers the cap.
    const Item& energy = *ItemDatabase::instance->guildEnergy;
    if (energy.IsUniqueCapped()) PlayerManager::instance->AddItem(energy, 0);
}

void GuildManager::SetGuild(const Result& document) {
    // Assigning through the base class replaces the document's fields and leaves those that Guild
    // itself adds.
    if (document) static_cast<backend::GuildDocument&>(guild) = *document;
}

// Whichever member comes first after midnight asks for the resets.
void GuildManager::PerformDueResets() {
    // A guild without a stored time has nothing to compare with: it gets one daily reset, which
    // also stores the time, and no weekly one.
    if (guild.guildTime.empty()) return PerformDailyReset(1);
    const DateTime now = GameManager::instance->GetUtcNow();
    const DateTime lastReset = GameManager::Parse(guild.guildTime);
    // Calendar dates are compared, not elapsed hours. From 23:50 on one day to 00:10 on the next
    // gives 1, although twenty minutes have passed; two times on the same date give 0.
    const int days = RoundToInt((now.Date() - lastReset.Date()) / DateTime::kSecondsPerDay);
    if (days > 0) PerformDailyReset(days);
    // Tested apart from the days, so both resets can be requested in one pass when a new day also
    // begins a new week.
    if (!GameManager::DatesInSameWeek(lastReset, now)) PerformWeeklyReset();
}

void GuildManager::PerformDailyReset(int days) {
    CallFunction({.GuildId = guild.guildId, .ResetDaily = days, .SetGuildTime = Now()},
                 [this, days](const Result& document) {
                     Printer::Print(fmt::format("Successfully performed guild daily reset for {} days.", days));
                     SetGuild(document);
                 });
}

void GuildManager::PerformWeeklyReset() {
    CallFunction({.GuildId = guild.guildId, .ResetWeekly = 1, .SetGuildTime = Now()}, [this](const Result& document) {
        Printer::Print("Successfully performed guild weekly reset.");
        SetGuild(document);
    });
}

GuildMember::Role GuildManager::GetMemberRole(const std::string& playerMasterId) const {
    const GuildMember* member = FindMember(guild, playerMasterId);
    return member ? member->role : Role::Member;
}

GuildMember::Role GuildManager::GetLocalMemberRole() const {
    return GetMemberRole(LoginManager::instance->playerMasterId);
}

std::string GuildManager::GetGuildMemberUsername(const std::string& playerMasterId) const {
    // The default account is left out of the member list, so its chat lines are given the guild's
    // name here.
    if (playerMasterId == backend::kDefaultAccountMasterId) return guild.guildName;
    const GuildMember* member = FindMember(guild, playerMasterId);
    return member ? member->player.username : "Unknown Player";
}

const GuildWorkOrder* GuildManager::GetWorkOrder(int id) const {
    return id < std::ssize(guild.guildWorkOrders) ? &guild.guildWorkOrders[id] : nullptr;
}

int GuildManager::GetTalentRank(int talentId) const {
    // The list may be shorter than the set of talents. With ranks {2, 1}, talent 1 has rank 1 and
    // talent 2 has rank 0.
    return talentId < std::ssize(guild.guildTalents) ? guild.guildTalents[talentId] : 0;
}

int GuildManager::GetSpentTalentPoints() const {
    return std::accumulate(guild.guildTalents.begin(), guild.guildTalents.end(), 0, SaturatingAdd);
}

// Every guild level is worth one point: at level 7 with ranks adding up to 5, two are left.
int GuildManager::GetUnspentTalentPoints() const {
    return Formulas::GetGuildLevel(guild.guildXp) - GetSpentTalentPoints();
}

void GuildManager::CallFunction(const backend::GuildCall& call, std::function<void(const Result&)> onReply,
                                Action onFailure) {
    // A reply without a result, or with one that cannot be read as a document, still reaches
    // onReply, as an empty Result. onFailure is not called for it, so callers that care must test
    // what they get.
    const auto readResult = [onReply](const backend::ExecuteCloudScriptResult& reply) {
        onReply(reply.FunctionResult ? TryFromJson<backend::GuildDocument>(reply.FunctionResult->text) : Result());
    };
    Send(FunctionRequest(call), readResult, std::move(onFailure));
}

backend::ExecuteCloudScriptRequest GuildManager::FunctionRequest(const backend::GuildCall& call) {
    return backend::CloudScriptCall(backend::kGuildFunction, ToJson(call), GameManager::instance->cloudScriptRevision);
}

// Ignores the returned document, even an empty one, and lets a full refresh bring the outcome.
void GuildManager::CallAndRefresh(const backend::GuildCall& call, Action onFailure) {
    CallFunction(
        call, [this](const Result&) { GetGuild(); }, std::move(onFailure));
}

// The screens can be a minute behind the guild, so these refusals are nobody's fault: the player is told why, and the
// screens catch up.
void GuildManager::OnError(const backend::Error& error) {
    switch (error.code) {
        using enum backend::ErrorCode;
        case NotAuthorized:
        case ApplicationNotFound:
        case GuildIsFull:
        case HeroLevelTooLow:
        case NoTalentPoints:
        case TalentsResetTooSoon:
        case BossLockNotHeld: break;
        // Returns before the message and the refresh below, leaving these errors wholly to the
        // shared handler.
        default: return Errors::OnSharedError(error);
    }
    InformationPrompt::instance->ShowMessage(Text::Escape(error.message));
    GetGuild();
}

// UTC, like the clock in PerformDueResets, so members in different time zones agree on when a day
// ends.
std::string GuildManager::Now() { return GameManager::instance->GetUtcNow().ToString(); }

// The backend reads no more of a member than the ids.
std::string GuildManager::MemberJson(const std::string& masterId, const std::string& titleId) {
    return ToJson(backend::GuildMemberIds{masterId, titleId});
}

std::string GuildManager::MemberJson(const GuildMember& member) {
    return MemberJson(member.playerMasterId, member.playerTitleId);
}

}  // namespace tarnwick
