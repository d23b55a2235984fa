/*
 * Runs the benchmarks named on the command line and prints their figures. main hands one Report to
 * the measuring functions in turn; they add lines to it as results arrive, and Finish closes the
 * output with the JSON object. An exception ends the run with a message on stderr and a failure
 * code, and the JSON is then not printed.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "base/Strings.h"
#include "bench/GameBench.h"
#include "bench/Measuring.h"
#include "bench/ServerBench.h"
#include "bench/WidgetBench.h"

namespace tarnwick::bench {
namespace {

// Prints each figure as it comes, and at the end all of them as one JSON object.
class Report {
public:
    // The printed line keeps four significant digits and the JSON six: 1234.567 shows as 1235 and
    // is stored as 1234.57. The key goes into the JSON unescaped, so it must hold no quotes or
    // backslashes.
    void Add(std::string_view key, double value, std::string_view meaning) {
        fmt::print("{:<30}{:>10.4g}  {}\n", key, value, meaning);
        // Without the flush, output sent to a pipe or file would sit in the buffer while the next
        // measurement runs.
        std::fflush(stdout);
        members.push_back(fmt::format("\"{}\":{:.6g}", key, value));
    }

    // Doubled braces print as one, and the inner pair is the placeholder. With no members this
    // gives "{}".
    void Finish() const { fmt::print("{{{}}}\n", fmt::join(members, ",")); }

private:
    std::vector<std::string> members;
};

void MeasureGame(Report& report) {
    GameBench game;
    report.Add("start_ms", game.MeasureStart(), "from the start of a process to its first playable frame");
    const FrameCost frames = game.MeasureFrames();
    report.Add("frame_ms", frames.mean, "update and layout, with every node automated and a fight running");
    report.Add("frame_p99_ms", frames.slowest, "the 99th percentile of those frames");
    report.Add("draw_calls", game.MeasureDrawCalls(), "on the busiest screen");
    report.Add("catch_up_ms", game.MeasureCatchUp(), "settling the longest absence");
    report.Add("hoard_ms", game.MeasureHoard(), "opening 2,147,483,647 caches of one kind at once, the slowest kind");
    // The peak covers whatever this process has done so far, so it is read before the simulated
    // day, which could raise it.
    report.Add("peak_mb", PeakMemory(), "headless, with those screens drawn");
    report.Add("growth_mb", game.MeasureGrowth(), "from the first to the last hour of a simulated day");
}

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
    const FloodCosts floods = MeasureFloods();
    report.Add("slow_login_ratio", floods.slowLoginRatio, "a login with 1,000 slow connections held, to a quiet one");
    report.Add("slow_login_worst_ratio", floods.slowLoginWorst, "the slowest of those logins, to a quiet one");
    for (const FloodCost& flood : floods.floods) {
        // Two keys come from one name: a flood called "x" would give "x_peak_mb" and
        // "x_settled_mb".
        report.Add(flood.name + "_peak_mb", flood.peak, "over idle at the peak of that flood");
        report.Add(flood.name + "_settled_mb", flood.settled, "over idle once it settled");
    }
}

}  // namespace
}  // namespace tarnwick::bench

int main(int argc, char** argv) {
    using namespace tarnwick::bench;
    // Serves as the default and as the list of permitted names. The check gets its own copy,
    // because parsing overwrites this vector with the user's choice.
    std::vector<std::string> parts = {"game", "widgets", "server"};
    CLI::App command("Measures Tarnwick's speed and memory");
    command.add_option("parts", parts, "What to measure; all of it by default")
        ->check(CLI::IsMember(std::vector(parts)));
    CLI11_PARSE(command, argc, argv);

    try {
        Report report;
        // The order is fixed, whatever order the arguments have. The game goes first, so the other
        // parts cannot add to its memory peak.
        if (tarnwick::Contains(parts, "game")) MeasureGame(report);
        if (tarnwick::Contains(parts, "widgets")) MeasureWidgets(report);
        if (tarnwick::Contains(parts, "server")) MeasureServer(report);
        report.Finish();
    } catch (const std::exception& error) {
        fmt::print(stderr, "tarnwick-bench: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
