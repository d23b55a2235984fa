#include <fmt/core.h>
#include <gmock/gmock.h>

#include <atomic>
#include <fstream>

#include "base/Files.h"
#include "base/Json.h"
#include "base/Strings.h"
#include "game/core/content/Formulas.h"
#include "game/core/player/Player.h"
#include "game/core/save/MaintenanceManager.h"
#include "play/Program.h"
#include "server/HttpServer.h"
#include "server/Service.h"
#include "server/ShippedContent.h"

namespace tarnwick {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;
using testing::StartsWith;

constexpr const char* kGuildCoinId = "305";
constexpr const char* kGuildEnergyId = "306";

// The one clock of the server and of every player's game. Each game runs on simulated time of its own, so one that
// has fallen behind the others first catches up with them; what the server sees is the time of the game furthest on.
struct SharedClock {
    std::atomic<DateTime> now = DateTime::From(2025, 1, 18, 12);
};

// A player whose game is a tarnwick-drive process, with the guild pane open.
class RemotePlayer {
public:
    RemotePlayer(const std::string& name, const std::string& url, SharedClock& clock)
        : clock(clock),
          own(clock.now),
          game({DRIVE_PROGRAM, "--server", url, "--save", WriteSave(own), "--now", own.ToString(), "--fps", "10",
                "--size", "200x400"}) {
        Wait(3);
        Tap("#settingsButton", "Manage Account", "#mainEditUsernameButton");
        Type("#editUsernameField", name);
        Tap("Confirm", "Yes");
        Reopen();
    }

    // Each tap is followed by the replies that it brings.
    template <class... Targets>
    void Tap(const Targets&... targets) {
        ((Press(targets), Wait(1.5)), ...);
    }
    // Without waiting for what follows, so that another player can do something at the same moment.
    void Press(const std::string& target) {
        Wait(0);
        Do("tap", target);
    }
    void Type(const std::string& target, const std::string& text) { Do("type", target, text); }
    // Runs this game until it is that much past the shared clock.
    void Wait(double seconds) {
        if (clock.now.load() - own + seconds > 0) Pass("wait", seconds);
    }
    // Ends the game and starts it again that much past the shared clock. A start refreshes the guild at once.
    void Reopen(double secondsLater = 0) {
        Pass("restart", secondsLater);
        Wait(3);
        if (!Shows("Okay")) Tap("#guildTab");
    }

    std::vector<std::string> Texts() { return FromJson<std::vector<std::string>>(Do("texts")); }
    bool Shows(const std::string& text) { return tarnwick::Contains(Texts(), text); }
    bool CanTap(const std::string& pathEnd) { return Do("controls").find(pathEnd + '"') != std::string::npos; }
    Player Live() { return ReadPlayer(Do("player")).value(); }

    // Those of the names that are in the member list, from the top down.
    std::vector<std::string> Members() {
        const std::vector<std::string> texts = Texts();
        std::vector<std::string> names;
        for (size_t i = 1; i < texts.size(); ++i) {
            if (texts[i].find("Online: ") != std::string::npos) names.push_back(texts[i - 1]);
        }
        return names;
    }

private:
    struct Answer {
        bool ok = false;
        RawJson value;
        std::string error;
        JSON_FIELDS(ok, value, error)
    };

    template <class... Arguments>
    std::string Do(const std::string& command, const Arguments&... arguments) {
        const std::string line = ToJson(std::vector{RawJson{ToJson(command)}, RawJson{ToJson(arguments)}...});
        game.WriteLine(line);
        const auto answer = FromJson<Answer>(game.ReadLine());
        if (!answer.ok) throw std::runtime_error(fmt::format("{}: {}; on show: {}", line, answer.error, Do("texts")));
        return answer.value.text;
    }

    void Pass(const char* command, double seconds) {
        const double behind = clock.now.load() - own;
        Do(command, behind + seconds);
        own = own.AddSeconds(behind + seconds);
        clock.now = own;
    }

    std::string WriteSave(DateTime now) const {
        Player record;
        record.introductionFinished = true;
        record.createdCharacter = true;
        record.maintenanceLevel = MaintenanceManager::kMaintenanceLevel;
        record.saveTime = now.ToString();
        record.playerXp = Formulas::GetXpRequiredForPlayerLevel(11);
        record.inventory[kGuildCoinId] = 50;
        record.inventory[kGuildEnergyId] = 2;
        const std::string path = folder.Path() + "/save.json";
        std::ofstream(path) << WritePlayer(record);
        return path;
    }

    SharedClock& clock;
    DateTime own;
    TemporaryFolder folder;
    Program game;
};

// The whole server, in this process so that it can run on the shared clock.
struct GuildServer {
    explicit GuildServer(SharedClock& clock)
        : service(folder.Path() + "/game.db",
                  server::WithShippedContent({.clock = [&clock] { return clock.now.load(); }})) {}

    TemporaryFolder folder;
    server::Service service;
    const server::HttpServer http{service, {.threads = 8}};
};

void FoundOpenGuild(RemotePlayer& founder) {
    founder.Tap("Create Guild");
    founder.Type("#guildNameField", "Herons");
    founder.Tap("Create", "Yes", "Edit Details", "Application Only", "Confirm");
}

TEST(GuildOnAServer, ThreePlayersSeeOneGuildFromItsFoundingToItsEnd) {
    SharedClock clock;
    const GuildServer server(clock);
    RemotePlayer zed("zed", server.http.Url(), clock);
    RemotePlayer bob("Bob", server.http.Url(), clock);
    RemotePlayer amy("amy", server.http.Url(), clock);
    const auto expectEverybodySees = [&](const auto& members, const std::string& size) {
        for (RemotePlayer* each : {&zed, &bob, &amy}) {
            each->Reopen();
            EXPECT_THAT(each->Members(), members);
            EXPECT_THAT(each->Texts(), Contains(StartsWith("Guild size: " + size)));
        }
    };

    // Bob joins while the guild is open; amy comes too late and has to apply.
    FoundOpenGuild(zed);
    bob.Tap("Search", "Join");
    EXPECT_THAT(bob.Members(), ElementsAre("zed", "Bob"));
    zed.Tap("Edit Details", "Open");
    zed.Type("#guildMessage", "Boss at dusk");
    zed.Tap("Confirm");
    amy.Type("#searchInputField", "Herons");
    amy.Tap("Search", "Apply");
    EXPECT_THAT(amy.Texts(), IsSupersetOf({"Herons (2/20)", "Applied"}));

    zed.Tap("#Bob/promoteButton", "Yes");
    bob.Reopen();
    bob.Tap("Applicants", "#amy/acceptButton", "Yes");
    EXPECT_TRUE(bob.Shows("Nobody is waiting to join."));
    expectEverybodySees(ElementsAre("zed", "Bob", "amy"), "3/20\nGuild message: Boss at dusk");
    EXPECT_FALSE(zed.Shows("Leave Guild"));
    EXPECT_TRUE(bob.CanTap("amy/demoteButton"));
    EXPECT_FALSE(bob.CanTap("promoteButton") || bob.CanTap("zed/demoteButton"));
    EXPECT_FALSE(amy.CanTap("demoteButton") || amy.Shows("Applicants") || amy.Shows("Edit Details"));

    // Anybody chats and donates, but only Officers and the Admin spend the points.
    amy.Tap("Chat");
    amy.Type("#chatInput", "Hello!");
    amy.Tap("Send", "Donate");
    amy.Type("#amountInput", "25");
    amy.Tap("+250 Guild XP", "Yes", "Talents", "#Deep Reserves");
    EXPECT_EQ(amy.Live().inventory.Get(kGuildCoinId), 25);
    EXPECT_FALSE(amy.CanTap("purchaseButton"));
    bob.Reopen();
    bob.Tap("Talents", "#Deep Reserves", "#purchaseButton");
    zed.Reopen();
    zed.Tap("Talents");
    EXPECT_THAT(zed.Texts(), IsSupersetOf({"Level: 3 (250/1.02K)", "2/3", "1/5"}));
    zed.Tap("Chat");
    EXPECT_THAT(zed.Texts(), IsSupersetOf({"Bob has joined the guild.", "amy has joined the guild.", "Hello!"}));
    EXPECT_THAT(zed.Texts(), Contains(StartsWith("amy says... (")));

    zed.Tap("Members", "#Bob/promoteButton", "Yes");
    EXPECT_THAT(zed.Members(), ElementsAre("Bob", "zed", "amy"));
    expectEverybodySees(ElementsAre("Bob", "zed", "amy"), "3/20");

    // amy has not heard of being kicked when she next writes.
    zed.Tap("#amy/demoteButton", "Yes");
    amy.Tap("Chat");
    amy.Type("#chatInput", "Anyone?");
    amy.Tap("Send", "Okay");
    EXPECT_TRUE(amy.Shows("Guild Finder"));
    EXPECT_EQ(amy.Live().guild, "");

    zed.Tap("Leave Guild", "Yes");
    EXPECT_TRUE(zed.Shows("Guild Finder"));
    bob.Reopen();
    EXPECT_THAT(bob.Members(), ElementsAre("Bob"));
    bob.Tap("Chat");
    EXPECT_THAT(bob.Texts(), IsSupersetOf({"amy has left the guild.", "zed has left the guild."}));
    EXPECT_THAT(bob.Texts(), Not(Contains("Anyone?")));

    bob.Tap("Members", "Edit Details", "Disband", "Yes");
    EXPECT_TRUE(bob.Shows("Guild Finder"));
    zed.Tap("Search");
    EXPECT_TRUE(zed.Shows("No guilds found."));
}

TEST(GuildOnAServer, OneMemberFightsTheBossAtATimeAndTheWeekPaysEachOnce) {
    SharedClock clock;
    const GuildServer server(clock);
    RemotePlayer ann("Ann", server.http.Url(), clock);
    RemotePlayer bob("Bob", server.http.Url(), clock);
    FoundOpenGuild(ann);
    bob.Tap("Search", "Join");

    // Both ask for the lock at the same moment.
    for (RemotePlayer* each : {&ann, &bob}) {
        each->Reopen();
        each->Tap("Boss");
    }
    ann.Press("Enter Battle!");
    bob.Press("Enter Battle!");
    ann.Wait(1.5);
    bob.Wait(0);
    EXPECT_TRUE(ann.Shows("The Ancient (Level 1)\nDefence: 0%"));
    EXPECT_TRUE(bob.Shows("Somebody is currently fighting this boss."));
    EXPECT_EQ(ann.Live().inventory.Get(kGuildEnergyId), 1);
    EXPECT_EQ(bob.Live().inventory.Get(kGuildEnergyId), 2);

    ann.Wait(1);
    ann.Tap("Leave", "Yes");
    bob.Tap("Okay", "Enter Battle!");
    EXPECT_TRUE(bob.Shows("The Ancient (Level 1)\nDefence: 0%"));

    ann.Reopen(DateTime::kSecondsPerDay);
    bob.Reopen();
    for (RemotePlayer* each : {&ann, &bob}) {
        each->Reopen();
        each->Reopen();
        EXPECT_EQ(each->Live().inventory.Get(kGuildCoinId), 60);
    }
}

}  // namespace
}  // namespace tarnwick
