#include "bench/GameBench.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <limits>

#include "bench/Measuring.h"
#include "engine/scene/Engine.h"
#include "game/core/content/ItemDatabase.h"
#include "game/core/player/PlayerManager.h"
#include "game/core/startup/GameManager.h"

namespace tarnwick::bench {
namespace {

constexpr int kFrameRate = 60;
constexpr int kFramesMeasured = 120 * kFrameRate;
constexpr int kRepeats = 9;
// A day at the full rate would take minutes and show nothing more.
constexpr int kDayFrameRate = 2;
constexpr double kMinute = DateTime::kSecondsPerMinute;
constexpr double kHour = DateTime::kSecondsPerHour;

void Require(bool holds, const char* what) {
    if (!holds) throw DriveError(what);
}

}  // namespace

GameBench::GameBench() : save(ReadFile(AssetPath("fixtures/late-game.json")).value()) {}

void GameBench::Open(int framesPerSecond) {
    phone.reset();
    phone.emplace(Driver::Options{.framesPerSecond = framesPerSecond});
    phone->InstallSave(save);
    phone->Launch();
    // At a low frame rate the report of the time away takes a few frames to come up.
    for (int frame = 0; frame < 10 * framesPerSecond && !Puppet::CanTap("Okay"); ++frame)
        phone->Wait(1.0 / framesPerSecond);
    phone->Hand().Tap("Okay");
}

void GameBench::StartFight() {
    Player& player = PlayerManager::instance->player;
    player.currentHp = player.maxHp;
    phone->Hand().Tap("#previousSkillButton");
    phone->Hand().Tap("Fight!");
    Fight(5);
}

// An endless stage outgrows any hero, so this one is shielded.
void GameBench::Fight(double seconds) {
    for (double left = seconds; left > 0; left -= kMinute) {
        PlayerManager::instance->player.shieldHp = 1'000'000'000;
        phone->Wait(std::min(left, kMinute));
    }
    Require(PlayerManager::instance->inCombat, "the fight has ended");
}

double GameBench::MeasureStart() {
    const TemporaryFolder data;

    // The report of the time away can be closed only once the overlay is gone.
    const std::string command = fmt::format(R"(printf '["wait",0.25]\n["tap","Okay"]\n' | '{}' --data '{}')",
                                            AssetPath("../bin/tarnwick-drive"), data.Path());
    std::vector<double> samples;
    for (int run = 0; run < kRepeats; ++run) {
        // Each run comes back to the same long absence, so that each has a report to close.
        Driver({.dataFolder = data.Path()}).InstallSave(save);
        FILE* answers = nullptr;
        char line[256] = "";
        samples.push_back(Milliseconds([&] {
            answers = popen(command.c_str(), "r");
            Require(answers && std::fgets(line, sizeof line, answers), "the driver did not start");
        }));
        const bool playable =
            std::fgets(line, sizeof line, answers) && std::string_view(line).starts_with("{\"ok\":true");
        pclose(answers);
        Require(playable, "the game was not playable in time");
    }
    return Percentile(samples, 0.5);
}

FrameCost GameBench::MeasureFrames() {
    Open(kFrameRate);
    StartFight();
    std::vector<double> samples;
    for (int frame = 0; frame < kFramesMeasured; ++frame) samples.push_back(Milliseconds([&] { phone->Wait(0); }));
    return {Mean(samples), Percentile(samples, 0.99)};
}

int GameBench::MeasureDrawCalls() {
    int most = 0;
    const auto draw = [&] {
        phone->GetEngine().Draw();
        most = std::max(most, phone->GetEngine().DrawCalls());
    };
    draw();
    Open(kFrameRate);
    phone->GetHost().Resize({800, 1800});
    for (const char* tab : {"#skillMenuButton", "#heroTab", "#inventoryTab", "#armoryTab", "#missionsTab",
                            "#achievementsTab", "#storeTab", "#guildTab"}) {
        phone->Hand().Tap(tab);
        phone->Wait(1.5);
        draw();
    }
    return most;
}

double GameBench::MeasureCatchUp() {
    std::vector<double> samples;
    for (int run = 0; run < kRepeats; ++run) {
        Open(kFrameRate);
        Player& player = PlayerManager::instance->player;
        player.saveTime = GameManager::instance->GetUtcNow().AddDays(-365).ToString();
        for (const auto& [key, end] : decltype(player.timers)(player.timers)) player.timers[key] = player.saveTime;
        samples.push_back(Milliseconds([] { PlayerManager::instance->StartPlayer(); }));
    }
    return Percentile(samples, 0.5);
}

// The player holds as many of a kind as a count can hold, and opens them all with one tap.
double GameBench::MeasureHoard() {
    Open(kFrameRate);
    const ItemDatabase& items = *ItemDatabase::instance;
    double slowest = 0;
    for (const Item* cache : {items.resourceCache, items.materialCache, items.armorCache}) {
        std::vector<double> samples;
        for (int run = 0; run < kRepeats; ++run) {
            PlayerManager::instance->player.inventory[cache->itemId] = std::numeric_limits<int>::max();
            samples.push_back(Milliseconds([&] { cache->OpenAllItems(); }));
            Require(PlayerManager::instance->GetItemCount(*cache) == 0, "the hoard was not opened");
        }
        slowest = std::max(slowest, Percentile(samples, 0.5));
    }
    return slowest;
}

double GameBench::MeasureGrowth() {
    Open(kDayFrameRate);
    StartFight();
    Fight(kHour);
    // A leak could hide in memory that earlier measurements freed, so the heap is asked too.
    const double resident = ResidentMemory();
    const double heap = HeapMemory();
    Fight(23 * kHour);
    return std::max(ResidentMemory() - resident, HeapMemory() - heap);
}

}  // namespace tarnwick::bench
