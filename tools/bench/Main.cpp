#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "base/Strings.h"
#include "bench/ServerBench.h"
#include "bench/WidgetBench.h"

namespace tarnwick::bench {
namespace {

// Prints each figure as it comes, and at the end all of them as one JSON object.
class Report {
public:
    void Add(std::string_view key, double value, std::string_view meaning) {
        fmt::print("{:<22}{:>10.4g}  {}\n", key, value, meaning);
        std::fflush(stdout);
        members.push_back(fmt::format("\"{}\":{:.6g}", key, value));
    }

    void Finish() const { fmt::print("{{{}}}\n", fmt::join(members, ",")); }

private:
    std::vector<std::string> members;
};

void MeasureWidgets(Report& report) {
    const PollingCost polling = MeasurePolling();
    report.Add("polling_ms", polling.milliseconds, "a frame of 1,500 components rewriting unchanged widgets");
    report.Add("polling_allocations", polling.allocations, "in such a frame");
}

void MeasureServer(Report& report) {
    const SaveRates saves = MeasureSaves();
    report.Add("saves_per_s", saves.overHttp, "20 KB saves over HTTP from 16 clients");
    report.Add("sqlite_writes_per_s", saves.bareSqlite, "bare durable writes of that size");
    const LeaderboardTimes lists = MeasureLeaderboards();
    report.Add("top_100_ms", lists.top, "the top of a leaderboard of 100,000 players");
    report.Add("around_player_ms", lists.aroundPlayer, "the list around its last player");
}

}  // namespace
}  // namespace tarnwick::bench

int main(int argc, char** argv) {
    using namespace tarnwick::bench;
    std::vector<std::string> parts = {"widgets", "server"};
    CLI::App command("Measures Tarnwick's speed and memory");
    command.add_option("parts", parts, "What to measure; all of it by default")
        ->check(CLI::IsMember(std::vector(parts)));
    CLI11_PARSE(command, argc, argv);

    try {
        Report report;
        if (tarnwick::Contains(parts, "widgets")) MeasureWidgets(report);
        if (tarnwick::Contains(parts, "server")) MeasureServer(report);
        report.Finish();
    } catch (const std::exception& error) {
        fmt::print(stderr, "tarnwick-bench: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
