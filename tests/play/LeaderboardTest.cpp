/*
 * Uploads statistics from the running game and from neighbours' own requests, then reads the
 * rankings back through the menu's texts. Neighbours score straight on the server, while the
 * player's figures go out by themselves as time passes, so a test waits one batch time before it
 * counts on them. A filter on the phone's network shows what the game sends. The first test only
 * does the arithmetic of a figure and starts no game.
 */
#include "backend/Statistics.h"
#include "game/core/content/CloudVariables.h"
#include "game/social/leaderboards/LeaderboardMenu.h"
#include "play/Neighbours.h"

namespace tarnwick {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

class Leaderboards : public Neighbours {
protected:
    static constexpr double kBatchTime = 30;

    // The statistics that the next batch uploads.
    std::map<std::string, int> NextBatch() {
        // The filter keeps its own share of the map, so the map lives as long as the callback that
        // writes to it.
        const auto batch = std::make_shared<std::map<std::string, int>>();
        Phone().FilterNetwork([batch](const backend::WireRequest& request) {
            const auto call = FromJson<backend::ExecuteCloudScriptRequest>(request.body);
            if (call.FunctionName != backend::kUpdateStatisticsFunction) return true;
            // The statistic is JSON text inside the JSON of the request, hence a second parse.
            const auto update = FromJson<backend::StatisticUpdate>(call.FunctionParameter.text);
            (*batch)[update.StatisticName] = update.Value;
            return true;
        });
        // Calls made back to back see successive batches, because each waits for exactly one
        // interval.
        Wait(kBatchTime);
        // Without this the filter would stay in place after the call and go on recording.
        Phone().FilterNetwork({});
        return *batch;
    }

    static void Score(const User& user, const char* statistic, int value) {
        user.Ask(
            server::Function(backend::kUpdateStatisticsFunction, backend::StatisticUpdate{statistic, value, user.id}));
    }
    static Dropdown& Choice(const char* id) { return LeaderboardMenu::instance->object.Widget<Dropdown>(id); }
};

TEST(Statistic, UploadsARootOfItsFigure) {
    const auto value = [](double figure, int root) {
        return LeaderboardManager::Statistic{"", root, [=] { return figure; }}.GetValue();
    };
    // The cube root of 999 is about 9.997 and is cut to 9. The roots of 1000 and 216 are whole,
    // but floating point can land just below them, and plain truncation would then give 9 and 5.
    EXPECT_EQ(std::tuple(value(999, 3), value(1000, 3), value(216, 3)), std::tuple(9, 10, 6));
    EXPECT_EQ(std::tuple(value(99, 2), value(100, 2)), std::tuple(9, 10));
    // 1e30 does not fit an int, and converting it unchecked is undefined, so the largest int is
    // expected.
    EXPECT_EQ(value(1e30, 1), std::numeric_limits<int>::max());
}

TEST_F(Leaderboards, AllFiftyFourGoOutInThreeBatchesButNotATesters) {
    record.slayerStages[7] = 33;
    record.bossKills[25] = 4;
    Start();
    const auto first = NextBatch();
    const auto second = NextBatch();
    const auto third = NextBatch();
    EXPECT_EQ(std::tuple(first.size(), second.size(), third.size()), std::tuple(25u, 25u, 4u));
    EXPECT_EQ(first.at("Hero Level"), 11);
    EXPECT_EQ(first.at("Pumpkin Patch (+1)"), 33);
    EXPECT_EQ(third.at("Elementals (+4)"), 4);
    // 25 + 25 + 4 makes 54, after which the round begins again with the same names and, as nothing
    // was played, the same values.
    EXPECT_EQ(NextBatch(), first);

    SetCloudVariables([this](CloudVariables& variables) { variables.testers = {AccountId()}; });
    Restart();
    EXPECT_THAT(NextBatch(), testing::IsEmpty());
}

TEST_F(Leaderboards, ThePlayerHasARowOnceRankedAndCanInspectTheOthers) {
    Start();
    const User ann = Neighbour("Ann");
    Score(ann, "Hero Level", 40);
    Score(ann, "Total Prestige Pearls", 9);
    Taps({"#heroTab", "Leaderboards"});
    EXPECT_TRUE(Shows("1. Ann"));
    EXPECT_THAT(Texts(), Contains("2. Player").Times(2)) << "opening a list ranks the player in it at once";

    Wait(kBatchTime);
    Taps({"#secondaryDropdown", "Total Prestige Pearls"});
    // Ann uploaded the root 9, and the menu turns it back into a figure: 9 * 9 * 9 = 729.
    EXPECT_TRUE(Shows("729"));
    Taps({"#leaderboardMenu/closeButton", "Leaderboards"});
    EXPECT_THAT(Texts(), IsSupersetOf({"Hero Level", "40"}));
    EXPECT_THAT(Texts(), Contains("2. Player").Times(2));

    Taps({"1. Ann"});
    // Zeros despite her scores of 40 and 9: the details are not taken from the ranked statistics.
    EXPECT_TRUE(Shows("Hero Level: 0\nTotal Skill Level: 0\nTotal Prestiges: 0\nTotal Prestige Pearls: 0"));
    EXPECT_FALSE(Shows("Loading player..."));
}

TEST_F(Leaderboards, GuildsAreNamedAlsoToAnAdminAndLateRepliesAreDropped) {
    StartAsFounder();
    const User ann = Neighbour("Ann");
    const std::string egrets = Found(ann, "Egrets");
    for (int level = 1; level < 7; ++level) SlayGuildBoss(ann, egrets, level);
    Score(ann, backend::kGuildBossLevelStatistic, 7);
    Wait(kBatchTime);
    Taps({"#heroTab", "Leaderboards", "#primaryDropdown", "Guilds"});
    EXPECT_THAT(Texts(), IsSupersetOf({"1. Egrets", "7", "2. Herons"}));
    EXPECT_FALSE(CanTap("#playerElement"));

    // The choice changes at each step of the chain that names a guild's row.
    for (int frames = 0; frames < 4; ++frames) {
        // The first pass begins with the guilds already chosen, so another choice in between makes
        // the next line a real change.
        Choice("primaryDropdown").SetValue(2);
        Choice("primaryDropdown").SetValue(1);
        for (int frame = 0; frame < frames; ++frame) Wait(0);
        Choice("primaryDropdown").SetValue(0);
        Settle();
        // A row from a late reply would add to these two texts or bring back the name checked
        // below.
        EXPECT_THAT(Texts(), Contains(testing::StartsWith("1. ")).Times(2));
        EXPECT_FALSE(ShowsPart("Egrets"));
    }

    // Nor does a reply harm a scene that has gone.
    Choice("primaryDropdown").SetValue(1);
    Wait(0);
    Application::ReloadScene();
    Settle();
    EXPECT_TRUE(IsPlaying());
}

TEST_F(Leaderboards, AMemberWhoMissedAHandOverIsNotBotheredByTheRefusedUpload) {
    Start();
    const User ann = Neighbour("Ann");
    const User bob = Neighbour("Bob");
    const std::string guildId = Found(ann, "Egrets");
    Join(bob, guildId, "Bob");
    Taps({"#guildTab", "Search", "Join"});
    // Each request names the role Bob leaves, so the step to officer has to come first.
    for (const auto& [from, to] : {std::pair("members", "officers"), std::pair("officers", "admins")}) {
        ann.Ask(backend::ChangeMemberRoleRequest{
            backend::GroupKey(guildId), from, to, {backend::TitlePlayerKey(bob.titleId)}});
    }
    // The upload must be seen to go out, or the missing dialog below would prove nothing.
    EXPECT_TRUE(NextBatch().contains(backend::kGuildBossLevelStatistic));
    EXPECT_FALSE(Shows("Okay"));
}

}  // namespace
}  // namespace tarnwick
