#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/CloudScript.h"
#include "backend/Groups.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"
#include "game/social/guild/Guild.h"

namespace tarnwick {

struct GuildTalent;
struct Item;

// Knows the player's guild, keeps it fresh and carries every change to the backend. Nothing changes here until a
// refresh brings it back. Each group below has a source file of its own.
class GuildManager : public Component, public Single<GuildManager> {
public:
    using Role = GuildMember::Role;
    // Empty when the function refused.
    using Result = std::optional<backend::GuildDocument>;

    static constexpr int kLevelToCreateGuild = 10;

    Guild guild;
    const Sprite guildTalentIcon = Sprite::Find("Icons/round-star");

    // Refreshing and reading (GuildManager.cpp)
    // Refreshes at once and then every minute, however often it is called.
    void Initialize();
    void GetGuild();
    // Member for anybody who is not in the list.
    Role GetMemberRole(const std::string& playerMasterId) const;
    Role GetLocalMemberRole() const;
    std::string GetGuildMemberUsername(const std::string& playerMasterId) const;
    // Null beyond the end of the list.
    const GuildWorkOrder* GetWorkOrder(int id) const;
    int GetTalentRank(int talentId) const;
    int GetSpentTalentPoints() const;
    int GetUnspentTalentPoints() const;
    // Calls the guild's cloud function. An error is reported to the player before `onFailure` runs.
    void CallFunction(const backend::GuildCall& call, std::function<void(const Result&)> onReply,
                      Action onFailure = {});

    // What members do (GuildManagerActivities.cpp)
    void SendChatMessage(GuildChatMessage line, Action onFailure = {});
    static GuildChatMessage GetGuildChatMessage(const std::string& senderMasterId, const std::string& message);
    // The default account's line that greets a player who joins.
    static GuildChatMessage GetAddGuildMemberMessage(const std::string& username);
    // The items are taken once the backend has accepted the experience. Until it answers they are promised to the
    // guild, and not the player's to give again.
    void DonateItem(const Item& item, int itemXp, int itemAmount);
    int GetDonatingAmount(const Item& item) const;
    // Also gives the boss's lock back.
    void UpdateBoss(double damage);
    // Gives back a lock that no fight came of. Nobody needs to hear of a refusal: it held no lock to give.
    void ReleaseBoss();
    void IncreaseGuildTalentRank(const GuildTalent& talent);
    void ResetGuildTalents();
    // Sends the four details that the loaded document holds.
    void UpdateGuildDetails();

    // Founding and finding a guild (GuildManagerFinder.cpp)
    void CreateGuild(const std::string& name);
    void SearchGuilds(const std::string& searchText);
    void GetRandomGuilds();
    void ApplyToGuild(const std::string& guildId, Action onFailure);

    // Who belongs, and as what (GuildManagerMembers.cpp)
    void LoadGuildApplications();
    void AcceptApplication(const GuildMember& applicant);
    void DeclineApplication(const std::string& applicantTitleId);
    // One step up or down. Above an Officer lies the hand-over, and below a Member the door.
    void PromoteMember(const GuildMember& member, bool demote);
    void RemoveMember(const GuildMember& member);
    void DisbandGuild();
    static GuildMember LocalMember();

private:
    using Members = std::vector<GuildMember>;

    // Requests (GuildRequests.h)
    template <class Request, class Handler>
    void Send(const Request& request, Handler onReply, Action onFailure = {});
    void CallAndRefresh(const backend::GuildCall& call, Action onFailure = {});
    static backend::ExecuteCloudScriptRequest FunctionRequest(const backend::GuildCall& call);
    void OnError(const backend::Error& error);
    static std::string Now();
    static std::string MemberJson(const std::string& masterId, const std::string& titleId);
    static std::string MemberJson(const GuildMember& member);

    // Refreshing
    void LoadGuild();
    void OnGuildLoaded(const Result& document);
    void SetGuild(const Result& document);
    void ClearGuild();
    void PerformDueResets();
    void PerformDailyReset(int days);
    void PerformWeeklyReset();

    // Finding
    void ListGuilds(const std::vector<backend::GroupInfo>& groups, bool onlyIfActive);

    // Members
    void LoadGuildMembers();
    void ShowMembers(Members members);
    void LoadSaves(Members members, std::function<void(Members)> onLoaded);
    void AdmitIfRoom(const GuildMember& applicant);
    void ChangeRole(const std::string& titleId, Role from, Role to, Action onChanged);
    void StepDown();

    // The group that the last refresh found.
    backend::GroupInfo guildGroup;
    // Units of each item in donations that await the backend's answer.
    std::map<const Item*, int> donating;
};

}  // namespace tarnwick
