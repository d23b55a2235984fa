/*
 * Carries out one guild request, which may ask for several things at once. Run checks the caller's
 * rights, applies the requested steps to one loaded Guild in a fixed order, saves it once and
 * builds the reply from the result. Two outcomes are kept for later steps: onlyApplied suppresses
 * the chat line of a player who was not let in, and refusedStamp alters the reply to a refused
 * boss lock. A refused donation or lock is an answer and not an error, so the rest of the request
 * still takes effect.
 */
#include "server/guilds/GuildFunction.h"

#include "base/Json.h"
#include "server/Reading.h"
#include "server/UserData.h"
#include "server/accounts/Accounts.h"
#include "server/guilds/Chat.h"
#include "server/guilds/Guild.h"

namespace tarnwick::server {
namespace {

class GuildFunction {
public:
    GuildFunction(const Call& call, const GuildCall& request)
        : call(call), request(request), db(call.db), guild(db, GuildNumber(db, request.GuildId)) {}

    std::optional<GuildDocument> Run() {
        RequireRights();
        // The donation's result is held back until the end, so that the other steps and Save still
        // run.
        const bool declined = request.AddGuildXp && !guild.Donate(*request.AddGuildXp, call.now);
        if (request.ResetDaily || request.ResetWeekly) guild.CatchUp(call.now);
        if (EditsDetails()) guild.EditDetails(request);
        if (request.ResetGuildTalents.value_or(false)) guild.ResetTalents(call.now);
        if (request.SetGuildTalent) guild.RaiseTalent(*request.SetGuildTalent, call.options.guildTalents);
        // Has to come before the chat line, because it sets onlyApplied.
        ChangeMembers();
        // Whoever applies sends a join line along, not knowing whether they will get in.
        if (request.AddGuildChatMessage && !onlyApplied) {
            AddChatLine(call, guild.Number(), ReadRequest<GuildChatMessage>(*request.AddGuildChatMessage));
        }
        FightBoss();
        // Also needed after a declined donation, since Donate may have made a due reset before it
        // refused.
        guild.Save();
        if (declined) return std::nullopt;
        return Result();
    }

private:
    bool EditsDetails() const {
        return request.SetGuildMessage || request.SetGuildPrivacy || request.SetGuildDescription ||
               request.SetGuildRequirement;
    }

    // Asks for the highest role first, so a request with several keys needs the strictest of their
    // roles. A key counts by being there: ResetGuildTalents needs an Officer even when it is
    // false. AddGuildMember alone needs no role, as a newcomer has none yet.
    std::optional<Role> RoleNeeded() const {
        if (request.AddDefaultMember) return Role::Admin;
        if (EditsDetails() || request.AcceptGuildApplication || request.SetGuildTalent || request.ResetGuildTalents ||
            request.SetGuildTalentsReset) {
            return Role::Officer;
        }
        // Some of these keys, such as SetGuildSize and SetGuildTime, need the role but change
        // nothing: Guild takes the size from the member rows and sets the time itself.
        if (request.SetGuildId || request.SetGuildName || request.SetGuildSize || request.AddGuildXp ||
            request.ResetDaily || request.ResetWeekly || request.SetGuildTime || request.RemoveGuildMember ||
            request.RemoveBossHp || request.SetBossLock) {
            return Role::Member;
        }
        return std::nullopt;
    }

    void RequireRights() const {
        if (request.Caller) RequireIsCaller(request.Caller->text);
        if (const auto role = RoleNeeded()) RequireRole(call, guild.Number(), *role);
    }

    Account AccountOf(const std::string& memberJson) const {
        const auto ids = ReadRequest<GuildMemberIds>(memberJson);
        const Account account = AccountByMasterId(db, ids.playerMasterId);
        // The account is looked up by one id alone, so the other must be compared with it.
        RequireValid(ids.playerTitleId == account.titleId, "The two ids are not of one player.");
        return account;
    }

    void RequireIsCaller(const std::string& memberJson) const {
        RequireRight(AccountOf(memberJson).number == call.caller.number, "Players act only for themselves.");
    }

    std::optional<Role> RoleOf(const Account& account) const { return RoleIn(db, guild.Number(), account); }

    // Founding and accepting have been done by the group's operations; their steps here only confirm it.
    void ChangeMembers() {
        if (request.AddGuildMember) RequireIsCaller(*request.AddGuildMember);
        if (request.AddDefaultMember) {
            RequireValid(AccountOf(*request.AddDefaultMember).masterId == kDefaultAccountMasterId,
                         "That is not the default account.");
        } else if (request.AddGuildMember) {
            // Skipped when the default member is added too: a founder already has a seat, and
            // JoinOrApply would refuse them for it.
            JoinOrApply();
        }
        if (request.AcceptGuildApplication) {
            // Having a seat in this guild is the proof of having been accepted.
            Require(RoleOf(AccountOf(*request.AcceptGuildApplication)).has_value(), ErrorCode::ApplicationNotFound,
                    "That player has not been accepted.");
        }
        if (request.RemoveGuildMember) Remove(AccountOf(*request.RemoveGuildMember));
    }

    void JoinOrApply() {
        RequireGuildless(db, call.caller);
        const GuildDocument document = guild.Document(call.now);
        // A requirement of 0 spares reading the hero level.
        Require(document.guildRequirement == 0 || HeroLevel(db, call.caller) >= document.guildRequirement,
                ErrorCode::HeroLevelTooLow, "The guild asks for a higher hero level.");

        // A guild whose guildPrivacy is false, or which is full, takes an application in place of
        // a member.
        onlyApplied = !document.guildPrivacy || document.guildSize >= kMaxGuildPlayers;
        if (onlyApplied) {
            // Applying again keeps the first application, as guild and account are unique
            // together.
            db.Run("INSERT OR IGNORE INTO applications (guild, account) VALUES (?, ?)", guild.Number(),
                   call.caller.number);
            return;
        }
        // First, so that the newcomer is not paid for last week's boss.
        guild.CatchUp(call.now);
        Admit(db, guild.Number(), call.caller, Role::Member);
        ExpectAnnouncement(call, guild.Number(), call.caller, MembershipChange::Joined);
    }

    void Remove(const Account& member) {
        const auto role = RoleOf(member);
        RequireValid(role.has_value(), "That player is not in the guild.");
        // Holds for Admins who remove themselves too, so the guild is not left without one.
        RequireRight(role != Role::Admin, "The Admin cannot leave the guild.");
        // Equal roles are not enough: an Officer can remove a Member but not another Officer. A
        // caller without a role compares lower than any role.
        RequireRight(member.number == call.caller.number || RoleOf(call.caller) > role,
                     "Only a higher role can remove a member.");
        Dismiss(db, member);
        ExpectAnnouncement(call, guild.Number(), member, MembershipChange::Left);
    }

    // Damage comes before the lock, because one request can report a fight and release the boss.
    // Released first, the caller would no longer be the holder and DamageBoss would refuse the
    // report.
    void FightBoss() {
        if (request.RemoveBossHp) {
            RequireValid(request.CheckBossLevel.has_value(), "Damage must name the boss's level.");
            guild.DamageBoss(call.caller, *request.CheckBossLevel, *request.RemoveBossHp);
        }
        if (!request.SetBossLock) return;
        if (request.SetBossLock->text == kReleaseBossLock)
            return guild.ReleaseBossLock(call.caller, request.RemoveBossHp.has_value());
        // Whole seconds, so that Result can compare the stamp with the stored one as text.
        const DateTime stamp = FromJson<DateTime>(request.SetBossLock->text).WholeSeconds();
        if (!guild.TakeBossLock(call.caller, stamp, call.now)) refusedStamp = stamp;
    }

    GuildDocument Result() const {
        GuildDocument document = guild.Document(call.now);
        // The role is read after all changes, so a player who has just joined gets the chat, and
        // one who has just left or only applied does not.
        if (RoleOf(call.caller)) document.guildChatMessages = ReadChat(db, guild.Number());
        // The game takes its own date in the reply for a yes, and the holder may have asked in the same second.
        if (refusedStamp && document.guildBossLock == refusedStamp->ToString()) {
            // If both asked at 12:00:05, the refused player is shown 12:00:04 and does not take
            // the holder's stamp for their own.
            document.guildBossLock = refusedStamp->AddSeconds(-1).ToString();
        }
        return document;
    }

    const Call& call;
    const GuildCall& request;
    // Must stay declared before guild, whose initializer uses it.
    Database& db;
    Guild guild;
    bool onlyApplied = false;
    std::optional<DateTime> refusedStamp;
};

}  // namespace

std::optional<GuildDocument> RunGuildCall(const Call& call, const GuildCall& request) {
    return GuildFunction(call, request).Run();
}

}  // namespace tarnwick::server
