/*
 * Builds the table of statistics and uploads the player's values for them. A repeating timer runs
 * UpdateStatistics, which sends the next batch in table order, while UploadCurrent sends a single
 * statistic at once. Each statistic carries a function that reads its figure; GetValue packs that
 * figure into an int for the backend, and GetFigure turns such a value back for display. Both
 * upload paths skip test accounts.
 */
#include "game/social/leaderboards/LeaderboardManager.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "base/Numbers.h"
#include "game/core/Platform.h"
#include "game/core/account/Errors.h"
#include "game/core/account/LoginManager.h"
#include "game/core/player/PlayerManager.h"
#include "game/core/startup/GameManager.h"
#include "game/social/guild/GuildManager.h"
#include "game/ui/feedback/Printer.h"

namespace tarnwick {
namespace {

using Group = LeaderboardManager::Group;

constexpr double kUpdateTimer = 30;
constexpr int kUpdateSize = 25;
constexpr int kGuildsListed = 20;

// The backend knows the statistics by these names, so they stay when a stage is renamed.
using Areas = std::array<const char*, 5>;
constexpr Areas kSlayerAreas = {"Slime Fields", "Pumpkin Patch", "Goblin Mountains", "Graveyard", "Elemental Plane"};
constexpr Areas kBossAreas = {"Gilded Slime", "The Pumpking", "Mad Knight", "The Countess", "Elementals"};
constexpr std::array kDifficulties = {"N", "+1", "+2", "+3", "+4"};

// Adds one group for each area, with one statistic for each difficulty. The two differ only in the
// names and in the PlayerManager method that reads a tier.
void AddAreas(std::vector<Group>& groups, const Areas& areas, int (PlayerManager::*read)(int tier) const) {
    for (size_t area = 0; area < areas.size(); ++area) {
        Group& group = groups.emplace_back(Group{areas[area], {}});
        for (size_t difficulty = 0; difficulty < kDifficulties.size(); ++difficulty) {
            // Tiers start at 1 and run through all five areas of one difficulty before the next
            // begins. Goblin Mountains is area 2, so "N" is tier 3 and "+1" is tier 8.
            const int tier = static_cast<int>(1 + area + areas.size() * difficulty);
            // Copies the method pointer and the tier, because the function lives on in the table
            // after this loop. It reads PlayerManager when called, so the figure is current at
            // each upload.
            group.statistics.push_back({fmt::format("{} ({})", areas[area], kDifficulties[difficulty]), 1,
                                        [=] { return (PlayerManager::instance->*read)(tier); }});
        }
    }
}

}  // namespace

REGISTER_COMPONENT(LeaderboardManager);

std::string LeaderboardManager::Statistic::GetOwnerId() const {
    if (!ranksGuilds) return LoginManager::instance->playerMasterId;
    const std::vector<GuildMember>& members = GuildManager::instance->guild.guildMembers;
    const auto admin = std::ranges::find(members, GuildMember::Role::Admin, &GuildMember::role);
    return admin == members.end() ? "" : admin->playerMasterId;
}

int LeaderboardManager::Statistic::GetMaxResults() const {
    return ranksGuilds ? kGuildsListed : backend::kMaxLeaderboardResults;
}

// A single-precision third is a little more than a third, so that exact cubes come out whole.
int LeaderboardManager::Statistic::GetValue() const {
    const double exponent = 1.f / static_cast<float>(statRoot);
    // Negative figures become 0 first, since a fractional power of a negative number is not a
    // number. With root 2, a figure of 10000 uploads as 100 and GetFigure returns 10000 again;
    // 10050 also uploads as 100, so the remainder is lost.
    return SaturateToInt(std::pow(std::max(statValueFunction(), 0.0), exponent));
}

double LeaderboardManager::Statistic::GetFigure(int value) const {
    return std::pow(static_cast<float>(value), static_cast<float>(statRoot));
}

std::vector<Group> LeaderboardManager::CreateStatistics() {
    // Other code counts on this order: LeaderboardMenu picks groups and statistics by their
    // position, and UpdateStatistics steps its batches through it.
    std::vector<Group> table = {
        {"Hero",
         {{"Hero Level", 1, [] { return PlayerManager::instance->player.playerLevel; }},
          {"Total Skill Level", 2, [] { return PlayerManager::instance->GetTotalLevel(); }},
          {"Total Prestige Pearls", 3, [] { return PlayerManager::instance->GetTotalPrestigePearls(); }}}},
        {"Guilds",
         {{backend::kGuildBossLevelStatistic, 1, [] { return GuildManager::instance->guild.guildBossLevel; }, true}}}};
    AddAreas(table, kSlayerAreas, &PlayerManager::GetBestSlayerStages);
    AddAreas(table, kBossAreas, &PlayerManager::GetBossKillCount);
    return table;
}

void LeaderboardManager::Initialize() {
    // A second timer would advance the batches twice as often.
    if (std::exchange(initialized, true)) return;
    InvokeRepeating(&LeaderboardManager::UpdateStatistics, kUpdateTimer, kUpdateTimer);
}

void LeaderboardManager::UpdateStatistics() {
    Printer::Print("Updating statistics...");
    if (PlayerManager::instance->IsTester()) return Printer::Print("Test account, not updating statistics.");

    int position = 0;
    for (const Group& group : groups) {
        for (const Statistic& statistic : group.statistics) {
            // The position ignores the borders between groups, so a batch may end in the middle of
            // one. The table holds 54 statistics, which makes the batches 0 to 24, 25 to 49 and 50
            // to 53.
            if (position >= updateStep && position < updateStep + kUpdateSize) {
                Upload({statistic.statName, statistic.GetValue(), statistic.GetOwnerId()});
            }
            ++position;
        }
    }
    // Starts over once the next batch would begin at or past the end: 25 and 50 are below 54, but
    // 75 is not.
    updateStep = updateStep + kUpdateSize < position ? updateStep + kUpdateSize : 0;
}

// Leaves updateStep alone, so the timed batches carry on where they were.
void LeaderboardManager::UploadCurrent(const Statistic& statistic) {
    if (PlayerManager::instance->IsTester()) return;
    Upload({statistic.statName, statistic.GetValue(), statistic.GetOwnerId()});
}

void LeaderboardManager::Upload(const backend::StatisticUpdate& update) {
    // A guild's entry is refused while the member list still has a former Admin, which the next refresh mends.
    const auto onError = [](const backend::Error& error) {
        if (error.code != backend::ErrorCode::NotAuthorized) Errors::OnSharedError(error);
    };
    Backend().Send(backend::CloudScriptCall(backend::kUpdateStatisticsFunction, ToJson(update),
                                            GameManager::instance->cloudScriptRevision),
                   {}, Bind(onError));
}

}  // namespace tarnwick
