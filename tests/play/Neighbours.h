/*
 * Lets guild tests play one hero on the phone while further accounts talk to the same backend
 * directly. The first neighbour opens a service on the database in the shared temporary folder,
 * and each neighbour is a logged-in user whose requests go out through Ask. Found, Join and
 * SlayGuildBoss build on Call, which sends a guild function request, so a test can change a guild
 * from outside and then check what the hero's game shows. StartAsFounder takes the hero's own
 * route to a guild, through the screens.
 */
#pragma once

#include "backend/Groups.h"
#include "backend/GuildDocument.h"
#include "play/Scenario.h"
#include "server/ServiceFixture.h"

namespace tarnwick {

// A hero who may found a guild, and other players on the same backend who act through its wire.
class Neighbours : public Scenario {
protected:
    using User = server::User;

    Neighbours() {
        options.dataFolder = folder.Path();
        options.host.now = DateTime::From(2025, 1, 15, 12);
        options.framesPerSecond = 20;
        SetHeroLevel(11);
    }
    // The phone belongs to the base class and would outlive this class's members, so it is closed
    // here, while the folder with its data still exists.
    void TearDown() override { Phone().Close(); }

    // A record that was saved that long ago.
    Player Record(const std::string& name, double secondsAgo = 0) {
        Player other;
        other.username = name;
        // TimeText counts forward from now, hence the minus: a record saved 60 seconds ago carries
        // TimeText(-60).
        other.saveTime = TimeText(-secondsAgo);
        return other;
    }

    User Neighbour(const std::string& name, const std::string& save) {
        // Opened on first use and then shared by all neighbours. The clock asks the phone's host
        // at each reading, so the service follows the game's time and not the machine's.
        if (!service) {
            auto& host = Phone().GetHost();
            service.emplace(folder.Path() + "/backend.db",
                            server::ServiceOptions{.clock = [&host] { return host.WorldNow(); }});
        }
        // The login ID is built from the name, Ann being "of Ann", so two neighbours in one test
        // need different names.
        const User user = server::LogIn(service->Connect(), backend::LoginWithCustomIDRequest{"of " + name, true});
        user.Ask(backend::UpdateUserTitleDisplayNameRequest{name});
        user.Save(save);
        return user;
    }
    User Neighbour(const std::string& name) { return Neighbour(name, WritePlayer(Record(name))); }

    static void Call(const User& user, const backend::GuildCall& call) {
        user.Ask(server::Function(backend::kGuildFunction, call));
    }
    // Gives the guild's id.
    std::string Found(const User& admin, const std::string& name, bool open = true) {
        // The group has to exist first, because the guild call that sets its privacy must name its
        // id.
        const auto id = admin.Ask(backend::CreateGroupRequest{name, backend::TitlePlayerKey(admin.titleId)}).Group.Id;
        Call(admin, {.GuildId = id, .ResetDaily = 1, .SetGuildPrivacy = open});
        return id;
    }
    void Join(const User& user, const std::string& guildId, const std::string& name) {
        Call(user, {.GuildId = guildId,
                    .AddGuildMember = ToJson(backend::GuildMemberIds{user.id, user.titleId}),
                    .AddGuildChatMessage = ToJson(backend::JoinLine(name, TimeText()))});
    }
    // The member takes the boss's lock and beats the boss at that level.
    void SlayGuildBoss(const User& member, const std::string& guildId, int level) {
        // The lock is taken in a call of its own. The second call names the level, removes the
        // boss's hit points for it, three times kGuildBossHpPerLevel at level 3, and hands the
        // lock back.
        Call(member, {.GuildId = guildId, .SetBossLock = RawJson{ToJson(TimeText())}});
        Call(member, {.GuildId = guildId,
                      .CheckBossLevel = level,
                      .RemoveBossHp = level * backend::kGuildBossHpPerLevel,
                      .SetBossLock = RawJson{backend::kReleaseBossLock}});
    }

    // Each tap is followed by the replies that it brings.
    void Taps(std::initializer_list<const char*> targets) {
        for (const char* target : targets) {
            Tap(target);
            Settle();
        }
    }
    void StartAsFounder() {
        Start();
        Taps({"#guildTab", "Create Guild"});
        Type("#guildNameField", "Herons");
        Taps({"Create", "Yes"});
    }

private:
    // Declared before the service and so destroyed after it, as the service's database lies in
    // this folder.
    TemporaryFolder folder;
    std::optional<server::Service> service;
};

}  // namespace tarnwick
