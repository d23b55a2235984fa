#include <limits>

#include "backend/Groups.h"
#include "backend/GuildDocument.h"
#include "backend/Statistics.h"
#include "server/ServiceFixture.h"

namespace tarnwick::server {
namespace {

std::string Member(const User& user) { return ToJson(GuildMemberIds{user.id, user.titleId}); }

// An open guild with one player in each role, made by the requests that the game sends, and an outsider.
class Guilds : public ServiceFixture {
protected:
    void SetUp() override {
        group = admin.Ask(CreateGroupRequest{"Owls", TitlePlayerKey(admin.titleId)}).Group;
        admin.Ask(CreateSharedGroupRequest{group.Id});
        Do(admin, {.AddDefaultMember = ToJson(GuildMemberIds{kDefaultAccountMasterId, kDefaultAccountTitleId}),
                   .AddGuildMember = Member(admin)});
        Do(admin, {.SetGuildPrivacy = true});
        Do(officer, {.AddGuildMember = Member(officer)});
        Do(member, {.AddGuildMember = Member(member)});
        admin.Ask(RoleChange(officer, kMembersRole, kOfficersRole));
        // The joins above are too old to be announced by now.
        Advance(kHour);
    }

    ExecuteCloudScriptRequest Request(GuildCall call) {
        call.GuildId = group.Id;
        return Function(kGuildFunction, call);
    }
    GuildDocument Do(const User& user, const GuildCall& call = {}) {
        return FromJson<GuildDocument>(user.Ask(Request(call)).FunctionResult.value().text);
    }
    bool Donates(const User& user, int experience) {
        return user.Ask(Request({.AddGuildXp = experience})).FunctionResult.has_value();
    }

    ChangeMemberRoleRequest RoleChange(const User& user, const char* from, const char* to) {
        return {group, from, to, {TitlePlayerKey(user.titleId)}};
    }
    GuildCall Join(const User& user, const std::string& name) {
        return {.AddGuildMember = Member(user), .AddGuildChatMessage = ToJson(JoinLine(name, Now().ToString()))};
    }
    GuildCall Say(const GuildChatMessage& line) { return {.AddGuildChatMessage = ToJson(line)}; }
    GuildCall Lock() { return {.SetBossLock = RawJson{ToJson(Now().ToString())}}; }
    GuildCall Damage(int level, double damage) {
        return {.CheckBossLevel = level, .RemoveBossHp = damage, .SetBossLock = RawJson{kReleaseBossLock}};
    }
    bool GetsLock(const User& user) { return DateTime::Parse(Do(user, Lock()).guildBossLock) == Now(); }
    // Beats the boss until it stands at that level.
    void RaiseBossTo(int level) {
        for (int beaten = Do(member).guildBossLevel; beaten < level; ++beaten) {
            ASSERT_TRUE(GetsLock(member));
            Do(member, Damage(beaten, beaten * kGuildBossHpPerLevel));
        }
    }

    ExecuteCloudScriptRequest Upload(const char* name, int value, const User& owner) {
        return Function(kUpdateStatisticsFunction, StatisticUpdate{name, value, owner.id});
    }
    std::vector<std::pair<std::string, int>> GuildBoard() {
        std::vector<std::pair<std::string, int>> entries;
        for (const auto& entry : outsider.Ask(GetLeaderboardRequest{kGuildBossLevelStatistic}).Leaderboard) {
            entries.emplace_back(entry.PlayFabId, entry.StatValue);
        }
        return entries;
    }

    std::vector<std::string> InRole(const std::string& roleId) {
        std::vector<std::string> ids;
        for (const auto& role : outsider.Ask(ListGroupMembersRequest{group}).Members) {
            if (role.RoleId != roleId) continue;
            for (const auto& entity : role.Members) ids.push_back(entity.MasterId());
        }
        return ids;
    }
    std::vector<std::string> Chat() {
        std::vector<std::string> lines;
        for (const auto& line : Do(admin).guildChatMessages) lines.push_back(line.message);
        return lines;
    }

    User admin = Guest("Ada");
    User officer = Guest("Olly");
    User member = Guest("Mia");
    User outsider = Guest("Otto");
    EntityKey group;
};
OVER_BOTH_LINES(Guilds);

TEST_P(Guilds, ANewGuildCanBeFoundAndKnowsItsOwnNameAndSize) {
    EXPECT_EQ(outsider.Ask(GetGroupRequest{"Owls"}).Group.Id, group.Id);
    EXPECT_EQ(Refused(outsider, GetGroupRequest{"Larks"}), "ProfileDoesNotExist");
    EXPECT_EQ(outsider.Ask(ListMembershipRequest{TitlePlayerKey(kDefaultAccountTitleId)}).Groups.at(0).GroupName,
              "Owls");
    EXPECT_THAT(InRole(kMembersRole), ElementsAre(kDefaultAccountMasterId, member.id));

    const GuildDocument loaded =
        Do(member, {.Caller = RawJson{Member(member)}, .SetGuildId = "x", .SetGuildName = "Mine", .SetGuildSize = 0});
    EXPECT_EQ(loaded.guildId, group.Id);
    EXPECT_EQ(loaded.guildName, "Owls");
    EXPECT_EQ(loaded.guildSize, 3);

    EXPECT_EQ(Refused(outsider, CreateGroupRequest{"Owls"}), "GroupNameNotAvailable");
    EXPECT_EQ(Refused(outsider, CreateGroupRequest{std::string(33, 'x')}), "InvalidParams");
    EXPECT_EQ(Refused(outsider, CreateGroupRequest{"Larks", TitlePlayerKey(member.titleId)}), "NotAuthorized");
    EXPECT_EQ(Refused(member, CreateGroupRequest{"Larks"}), "EntityIsAlreadyMember");
}

TEST_P(Guilds, EachRoleIsHeldToItsRights) {
    const auto expectRefused = [&](const User& user, const auto&... requests) {
        const auto one = [&](const auto& request) {
            EXPECT_EQ(Refused(user, request), "NotAuthorized") << ToJson(request);
        };
        (one(requests), ...);
    };
    const EntityKey applicant = TitlePlayerKey(outsider.titleId);
    expectRefused(outsider, Request({.AddGuildXp = 1}), Request({.ResetDaily = 1}), Request(Lock()),
                  Request(Damage(1, 1)), Request(Say({outsider.id, "Hi"})),
                  Request({.RemoveGuildMember = Member(member)}), Request({.Caller = RawJson{Member(admin)}}),
                  Request({.AddGuildMember = Member(Guest("Victim"))}));
    expectRefused(member, Request({.SetGuildMessage = "Mine"}), Request({.SetGuildTalent = GuildTalentRaise{0, 5}}),
                  Request({.ResetGuildTalents = true}), Request({.RemoveGuildMember = Member(officer)}),
                  Request({.AddGuildXp = 1, .SetGuildPrivacy = false}), Request(Say({admin.id, "I resign"})),
                  ListGroupApplicationsRequest{group}, AcceptGroupApplicationRequest{group, applicant},
                  RemoveGroupApplicationRequest{group, applicant}, RoleChange(member, kMembersRole, kOfficersRole));
    expectRefused(officer, DeleteGroupRequest{group}, RoleChange(member, kMembersRole, kOfficersRole),
                  RoleChange(officer, kOfficersRole, kAdminsRole), Request({.RemoveGuildMember = Member(admin)}));
    expectRefused(admin, Request({.RemoveGuildMember = Member(admin)}), RoleChange(admin, kAdminsRole, kOfficersRole),
                  RoleChange(member, kMembersRole, kAdminsRole));

    admin.Ask(RoleChange(member, kMembersRole, kOfficersRole));
    expectRefused(officer, Request({.RemoveGuildMember = Member(member)}));
    EXPECT_EQ(Refused(admin, RoleChange(member, kMembersRole, kOfficersRole)), "RoleDoesNotExist");
}

TEST_P(Guilds, ValuesOutOfRangeAreRefused) {
    Do(admin, Lock());
    const GuildCall calls[] = {
        {.AddGuildXp = -1},
        {.SetGuildMessage = std::string(201, 'x')},
        {.SetGuildDescription = "\x1B"},
        {.SetGuildRequirement = 101},
        {.SetGuildRequirement = -1},
        {.AddGuildChatMessage = "not JSON"},
        Say({admin.id, ""}),
        Say({admin.id, std::string(301, 'x')}),
        Damage(1, -5),
        Damage(1, 1e300),
        {.SetBossLock = RawJson{R"("soon")"}},
        {.SetGuildTalent = GuildTalentRaise{-1, 5}},
        {.SetGuildTalent = GuildTalentRaise{2000000000, 5}},
        {.AddGuildXp = 5, .SetGuildRequirement = 101},
        {.AddGuildXp = 5, .AddGuildChatMessage = ToJson(GuildChatMessage{admin.id, "", ""})},
    };
    for (const GuildCall& call : calls) EXPECT_EQ(Refused(admin, Request(call)), "InvalidParams") << ToJson(call);
    EXPECT_EQ(Do(admin).guildXp, 0) << "a refused call keeps none of its other changes";
}

TEST_P(Guilds, JoiningHonoursTheRequirementAndTheCapacity) {
    EXPECT_EQ(Refused(member, Request(Join(member, "Mia"))), "EntityIsAlreadyMember");
    Do(officer, {.SetGuildRequirement = 10});
    outsider.Save(R"({"playerLevel":9.0})");
    EXPECT_EQ(Refused(outsider, Request(Join(outsider, "Otto"))), "HeroLevelTooLow");
    outsider.Save(R"({"playerLevel":10.0})");
    EXPECT_EQ(Do(outsider, Join(outsider, "Otto")).guildSize, 4);
    EXPECT_THAT(Chat(), ElementsAre("<color=#00FF00>Otto has joined the guild.</color>"));

    Do(officer, {.SetGuildRequirement = 0});
    User last;
    for (int player = 5; player <= 21; ++player) {
        last = Guest(std::to_string(player));
        EXPECT_EQ(Do(last, {.AddGuildMember = Member(last)}).guildSize, std::min(player, 20));
    }
    EXPECT_EQ(Refused(officer, AcceptGroupApplicationRequest{group, TitlePlayerKey(last.titleId)}), "GuildIsFull");
}

TEST_P(Guilds, AClosedGuildTakesApplications) {
    Do(officer, {.SetGuildPrivacy = false});
    const AcceptGroupApplicationRequest accept{group, TitlePlayerKey(outsider.titleId)};
    EXPECT_EQ(Refused(officer, accept), "ApplicationNotFound");

    const User fickle = Guest("Fay");
    Do(outsider, Join(outsider, "Otto"));
    Do(outsider, Join(outsider, "Otto"));
    EXPECT_EQ(Do(fickle, Join(fickle, "Fay")).guildSize, 3);
    EXPECT_THAT(Chat(), IsEmpty());
    EXPECT_EQ(officer.Ask(ListGroupApplicationsRequest{group}).Applications.size(), 2);

    officer.Ask(accept);
    Do(officer, {.AcceptGuildApplication = Member(outsider), .AddGuildChatMessage = ToJson(JoinLine("Otto", ""))});
    EXPECT_THAT(Chat(), ElementsAre(HasSubstr("Otto has joined")));
    EXPECT_EQ(outsider.Ask(ListMembershipRequest{}).Groups.size(), 1);

    fickle.Ask(CreateGroupRequest{"Larks"});
    EXPECT_EQ(Refused(officer, AcceptGroupApplicationRequest{group, TitlePlayerKey(fickle.titleId)}),
              "EntityIsAlreadyMember");
    officer.Ask(RemoveGroupApplicationRequest{group, TitlePlayerKey(fickle.titleId)});
    EXPECT_THAT(officer.Ask(ListGroupApplicationsRequest{group}).Applications, IsEmpty());
}

TEST_P(Guilds, TheDefaultAccountTellsOnlyOfRealChangesAndOnlyOnce) {
    const GuildCall farewell = Say(LeaveLine("Mia", Now().ToString()));
    EXPECT_EQ(Refused(member, Request(farewell)), "NotAuthorized");
    EXPECT_EQ(Refused(member, Request(Say(JoinLine("Mia", "")))), "NotAuthorized");

    Do(member, {.RemoveGuildMember = Member(member)});
    EXPECT_EQ(Refused(outsider, Request(farewell)), "NotAuthorized");
    EXPECT_EQ(Refused(member, Request(Say({kDefaultAccountMasterId, "Free platinum"}))), "NotAuthorized");
    EXPECT_THAT(Do(member, farewell).guildChatMessages, IsEmpty());
    EXPECT_EQ(Refused(member, Request(farewell)), "NotAuthorized");

    Do(outsider, {.AddGuildMember = Member(outsider)});
    Do(officer, {.RemoveGuildMember = Member(outsider)});
    Do(officer, Say(LeaveLine("Ada", "")));
    EXPECT_THAT(Chat(), ElementsAre("<color=#FF0000>Mia has left the guild.</color>", HasSubstr("Otto has left")));
}

TEST_P(Guilds, TheChatKeepsItsLatestHundredLinesForMembers) {
    for (int line = 0; line <= 100; ++line) Do(member, Say({member.id, std::to_string(line), "01/01/2999 00:00:00"}));
    const auto lines = Do(officer).guildChatMessages;
    ASSERT_EQ(lines.size(), 100);
    EXPECT_EQ(lines.front().message, "1");
    EXPECT_EQ(lines.back().timestamp, Now().ToString());
    EXPECT_THAT(Do(outsider).guildChatMessages, IsEmpty());
}

TEST_P(Guilds, ThereIsAlwaysOneAdmin) {
    admin.Ask(RoleChange(officer, kOfficersRole, kAdminsRole));
    EXPECT_THAT(InRole(kAdminsRole), ElementsAre(officer.id));
    admin.Ask(RoleChange(admin, kAdminsRole, kOfficersRole));
    EXPECT_THAT(InRole(kOfficersRole), ElementsAre(admin.id));

    const auto deleteAccount = [](const User& user) {
        user.Ask(Function(kDeletePlayerFunction, DeletePlayerParameter{user.id}));
    };
    deleteAccount(officer);
    EXPECT_THAT(InRole(kAdminsRole), ElementsAre(admin.id));
    deleteAccount(admin);
    EXPECT_THAT(InRole(kAdminsRole), ElementsAre(member.id));
    deleteAccount(member);
    EXPECT_EQ(outsider.Try(GetGroupRequest{"Owls"}), "ProfileDoesNotExist");
}

TEST_P(Guilds, TheBossLevelStandsOnTheAdminUntilTheGuildIsDisbanded) {
    RaiseBossTo(3);
    const auto upload = [&](const char* name, const User& owner) { return Upload(name, 3, owner); };
    EXPECT_EQ(Refused(outsider, upload(kGuildBossLevelStatistic, admin)), "NotAuthorized");
    EXPECT_EQ(Refused(member, upload(kGuildBossLevelStatistic, officer)), "NotAuthorized");
    EXPECT_EQ(Refused(member, upload("Hero Level", admin)), "NotAuthorized");
    member.Ask(upload(kGuildBossLevelStatistic, admin));
    EXPECT_THAT(GuildBoard(), ElementsAre(std::pair(admin.id, 3)));
    // A zero takes the guild off the board, which is for the Admin alone to do.
    for (const User* other : {&member, &officer}) {
        EXPECT_EQ(Refused(*other, Upload(kGuildBossLevelStatistic, 0, admin)), "NotAuthorized");
    }
    EXPECT_THAT(GuildBoard(), ElementsAre(std::pair(admin.id, 3)));

    // The entry goes with the guild at once, and the former Admin's zero leaves no second one behind.
    admin.Ask(RoleChange(officer, kOfficersRole, kAdminsRole));
    EXPECT_THAT(GuildBoard(), ElementsAre(std::pair(officer.id, 3)));
    admin.Ask(Upload(kGuildBossLevelStatistic, 0, admin));
    EXPECT_THAT(GuildBoard(), ElementsAre(std::pair(officer.id, 3)));
    // Neither a former Admin who has yet to hear of it nor a player without a guild ranks a guild of their own.
    EXPECT_EQ(Refused(admin, upload(kGuildBossLevelStatistic, admin)), "NotAuthorized");
    EXPECT_EQ(Refused(outsider, upload(kGuildBossLevelStatistic, outsider)), "NotAuthorized");
    EXPECT_THAT(GuildBoard(), ElementsAre(std::pair(officer.id, 3)));
    officer.Ask(Function(kDeletePlayerFunction, DeletePlayerParameter{officer.id}));
    EXPECT_THAT(GuildBoard(), ElementsAre(std::pair(admin.id, 3)));

    admin.Ask(DeleteGroupRequest{group});
    EXPECT_THAT(GuildBoard(), IsEmpty());
    EXPECT_THAT(member.Ask(ListMembershipRequest{}).Groups, IsEmpty());
    EXPECT_NE(member.Ask(CreateGroupRequest{"Owls"}).Group.Id, group.Id);
}

TEST_P(Guilds, TheGuildIsRankedAtItsOwnBossLevelWhateverIsUploaded) {
    RaiseBossTo(3);
    const std::pair<const User*, int> uploads[] = {
        {&member, 1}, {&officer, std::numeric_limits<int>::max()}, {&admin, 2}, {&member, 3}};
    for (const auto& [uploader, value] : uploads) {
        uploader->Ask(Upload(kGuildBossLevelStatistic, value, admin));
        EXPECT_THAT(GuildBoard(), ElementsAre(std::pair(admin.id, 3))) << value;
    }
    RaiseBossTo(4);
    member.Ask(Upload(kGuildBossLevelStatistic, 1, admin));
    EXPECT_THAT(GuildBoard(), ElementsAre(std::pair(admin.id, 4)));
}

TEST_P(Guilds, DonationsStopAtTheDaysLimitWhateverDateIsClaimed) {
    EXPECT_TRUE(Donates(member, 99990));
    EXPECT_FALSE(Donates(officer, 11));
    EXPECT_TRUE(Donates(officer, 10));
    Do(member, {.ResetDaily = 1, .SetGuildTime = Now().AddDays(1).ToString()});
    EXPECT_FALSE(Donates(member, 1));

    Advance(kDay);
    EXPECT_EQ(Do(member, {.ResetDaily = 1, .SetGuildTime = "whenever"}).guildTime, Now().ToString());
    EXPECT_TRUE(Donates(member, 5));
    EXPECT_EQ(Do(member).guildXp, 100005);
}

TEST_P(Guilds, OneMemberAtATimeFightsTheBoss) {
    EXPECT_TRUE(GetsLock(member));
    EXPECT_FALSE(GetsLock(officer));
    EXPECT_EQ(Refused(officer, Request(Damage(1, 500))), "BossLockNotHeld");
    Do(officer, {.SetBossLock = RawJson{kReleaseBossLock}});
    Advance(89);
    EXPECT_FALSE(GetsLock(officer));
    EXPECT_EQ(Do(member, Damage(1, 40000)).guildBossHp, 60000);
    EXPECT_EQ(Refused(member, Request(Damage(1, 500))), "BossLockNotHeld");

    // A fight stands still while its game is paused, and what it did counts unless somebody has fought since.
    EXPECT_TRUE(GetsLock(officer));
    Advance(90);
    EXPECT_EQ(Do(outsider).guildBossLock, kReleaseBossLock);
    EXPECT_EQ(Do(officer, Damage(1, 10000)).guildBossHp, 50000);
    // A lock taken over and given back without a fight leaves the paused fight its report, and holds nobody back.
    EXPECT_TRUE(GetsLock(officer));
    Advance(120);
    EXPECT_TRUE(GetsLock(admin));
    Do(admin, {.SetBossLock = RawJson{kReleaseBossLock}});
    EXPECT_TRUE(GetsLock(member));
    Do(member, {.SetBossLock = RawJson{kReleaseBossLock}});
    EXPECT_EQ(Do(officer, Damage(1, 5000)).guildBossHp, 45000);
    EXPECT_TRUE(GetsLock(officer));
    Advance(120);
    EXPECT_TRUE(GetsLock(admin));
    EXPECT_EQ(Do(admin, Damage(1, 5000)).guildBossHp, 40000);
    std::string lateReport;
    officer.client->Send(Request(Damage(1, 500)), {}, [&](const Error& error) { lateReport = error.message; });
    officer.client->DeliverAll();
    EXPECT_THAT(lateReport, HasSubstr("another member has taken it since"));
    EXPECT_EQ(Refused(officer, Request(Damage(1, 500))), "BossLockNotHeld");

    EXPECT_TRUE(GetsLock(admin));
    const GuildDocument risen = Do(admin, Damage(1, 40000));
    EXPECT_EQ(risen.guildBossLevel, 2);
    EXPECT_EQ(risen.guildBossHp, 200000);

    EXPECT_TRUE(GetsLock(admin));
    EXPECT_EQ(Do(admin, Damage(1, 500)).guildBossHp, 200000);
}

TEST_P(Guilds, TheWeeksBossIsPaidOnceToThoseWhoWereThere) {
    Do(member, Lock());
    Do(member, Damage(1, 100000));
    Advance(3 * kDay);
    EXPECT_EQ(Do(member, {.ResetWeekly = 1}).guildBossLevel, 2);

    Advance(kDay);
    Do(outsider, Join(outsider, "Otto"));
    for (const User& user : {admin, member}) {
        Do(user, {.ResetDaily = 1});
        const GuildDocument reset = Do(user, {.ResetWeekly = 1});
        EXPECT_EQ(reset.guildBossLevel, 1);
        EXPECT_EQ(reset.guildBossHp, 100000);
    }
    for (const User& user : {admin, officer, member}) EXPECT_EQ(user.Balance("GC"), 20);
    EXPECT_EQ(outsider.Balance("GC"), 0);
}

TEST_P(Guilds, TalentsCostPointsAndResetOnceAWeek) {
    const GuildCall energy{.SetGuildTalent = GuildTalentRaise{0, 2}};
    Donates(member, 31);
    EXPECT_THAT(Do(officer, energy).guildTalents, ElementsAre(1));
    EXPECT_EQ(Refused(officer, Request(energy)), "NoTalentPoints");
    Donates(member, 1024 - 31);
    const GuildCall lastTalent{.SetGuildTalent = GuildTalentRaise{2, 99}};
    EXPECT_EQ(Refused(officer, Request(lastTalent)), "InvalidParams") << "it is still locked";
    Do(officer, energy);
    EXPECT_THAT(Do(officer, energy).guildTalents, ElementsAre(2));
    EXPECT_THAT(Do(admin, lastTalent).guildTalents, ElementsAre(2, 0, 1));
    EXPECT_THAT(Do(admin, lastTalent).guildTalents, ElementsAre(2, 0, 1)) << "whatever last rank is claimed";

    Advance(kDay);
    EXPECT_EQ(member.Balance("GE"), 7);

    const GuildCall reset{.ResetGuildTalents = true, .SetGuildTalentsReset = "01/01/2000 00:00:00"};
    EXPECT_THAT(Do(officer, reset).guildTalents, ElementsAre(0, 0, 0));
    Advance(7 * kDay);
    EXPECT_EQ(Refused(officer, Request(reset)), "TalentsResetTooSoon");
    Advance(1);
    EXPECT_EQ(Do(officer, reset).guildTalentsReset, Now().ToString());
}

}  // namespace
}  // namespace tarnwick::server
