#include <fmt/format.h>
#include <gmock/gmock.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "backend/Accounts.h"
#include "backend/UserData.h"
#include "base/Files.h"
#include "base/Json.h"
#include "floods/Floods.h"
#include "server/Memory.h"

namespace tarnwick::floods {

void PrintTo(const Flood& flood, std::ostream* out) { *out << flood.name; }

namespace {

using namespace std::chrono_literals;

// What a stranger may cost the server in memory, and a player in waiting for a login.
constexpr double kMemoryRoom = 64;
constexpr double kLoginSeconds = 2;
// What the floods of a few strangers may leave on the disk: a few accounts' worth, not what they sent.
constexpr double kDiskRoom = 64;

class Floods : public testing::TestWithParam<Flood> {};

// Whatever one stranger sends, from one address or a few, the server keeps its memory, lets a player in and runs only
// what was sent.
TEST_P(Floods, LeaveTheServerItsMemoryAndAPlayerALogin) {
    const Flood& flood = GetParam();
    const FloodFigures figures = Measure(SERVER_PROGRAM, flood);
    std::printf("%s: %s\n", flood.name.c_str(), figures.Text().c_str());
    EXPECT_LT(figures.peak - figures.idle, kMemoryRoom);
    EXPECT_LT(figures.settled - figures.idle, kMemoryRoom);
    EXPECT_LT(figures.diskGrowth, kDiskRoom);
    EXPECT_LT(figures.slowestLogin, kLoginSeconds);
    EXPECT_EQ(figures.failedLogins, 0);
    EXPECT_GT(figures.logins, 0);
    EXPECT_FALSE(figures.ranUnsent);
}

std::string NameOf(const testing::TestParamInfo<Flood>& flood) {
    std::string name;
    bool capital = true;
    for (const char letter : flood.param.name) {
        if (std::isalnum(static_cast<unsigned char>(letter))) {
            name += capital ? static_cast<char>(std::toupper(letter)) : letter;
            capital = false;
        } else {
            capital = true;
        }
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(, Floods, testing::ValuesIn(floods::Floods()), NameOf);

Flood Guesses(const char* name, int senders, int count, std::function<std::string(int)> body,
              const char* path = backend::LoginWithPlayFabRequest::kPath) {
    return {name, "", "", 60, {}, [=](Attack& attack) {
                Send(attack, senders, count, [&](KeptLine& line, int sent) { return line.Post(path, body(sent)); });
            }};
}

std::string Guess(const std::string& name) { return ToJson(backend::LoginWithPlayFabRequest{name, "a wrong guess"}); }

// Nothing of a name that nobody has, or of a body that is refused, is kept once the flood is over.
TEST(NameFloods, LeaveTheServersMemoryWhereItWas) {
    const std::string megabyte(1 << 20, 'x');
    const auto longName = [&](int sent) { return Guess(fmt::format("{}{}", sent, megabyte)); };
    const std::string largeSave =
        ToJson(backend::UpdateUserDataRequest{{{backend::kSaveDataKey, std::string(1'600'000, 'x')}}});
    const Flood floods[] = {
        Guesses("short names, each new", 16, 100'000, [](int sent) { return Guess(fmt::format("n{}", sent)); }),
        Guesses("names of a megabyte", 8, 400, longName),
        Guesses("names of a megabyte on one connection", 1, 100, longName),
        Guesses(
            "saves of 1.6 MB without a ticket", 8, 300, [&](int) { return largeSave; },
            backend::UpdateUserDataRequest::kPath),
    };
    for (const Flood& flood : floods) {
        const FloodFigures figures = Measure(SERVER_PROGRAM, flood);
        std::printf("%s: %s\n", flood.name.c_str(), figures.Text().c_str());
        // Unmended, the smallest of these floods kept 12 MiB; what the allocator keeps of its peak is left room.
        EXPECT_LT(figures.settled - figures.idle, 6) << flood.name;
    }
}

// A server that has died, whether or not it has been waited for, holds no memory, and must not pass for a small one.
TEST(ServerMemory, AServerThatIsGoneIsNotMeasuredAsSmall) {
    for (const bool waitedFor : {false, true}) {
        ServerProcess server(SERVER_PROGRAM, "");
        EXPECT_GT(server.ResidentMegabytes(), 0);
        if (waitedFor) {
            server.Stop(SIGKILL);
        } else {
            kill(server.Process(), SIGKILL);
            std::this_thread::sleep_for(200ms);
        }
        EXPECT_THROW(server.ResidentMegabytes(), std::runtime_error) << waitedFor;
        EXPECT_THROW(server.PeakMegabytes(), std::runtime_error) << waitedFor;
    }
}

double ResidentMegabytes() {
    const std::string status = ReadFile("/proc/self/status").value();
    return std::stod(status.substr(status.find("VmRSS:") + 6)) / 1024;
}

// Memory freed on many threads sits in the allocator's free lists, behind blocks still in use, until it is given
// back.
TEST(ServerMemory, WhatABurstFreedGoesBackToTheSystem) {
    constexpr int kThreads = 8;
    constexpr size_t kBlocks = 32'000;
    const double before = ResidentMegabytes();
    std::vector<std::vector<void*>> kept(kThreads);
    {
        std::vector<std::jthread> threads;
        for (auto& blocks : kept) {
            threads.emplace_back([&blocks] {
                // Each thread frees all but its last block, which keeps the free ones from the end of the heap.
                std::vector<void*> all;
                for (size_t block = 0; block < kBlocks; ++block) all.push_back(std::memset(std::malloc(1000), 1, 1000));
                blocks.push_back(all.back());
                all.pop_back();
                for (void* block : all) std::free(block);
            });
        }
    }
    const double freed = ResidentMegabytes();
    ASSERT_GT(freed - before, 200);
    {
        const server::MemoryKeeper keeper;
        for (int wait = 0; wait < 50 && ResidentMegabytes() - before > 32; ++wait) std::this_thread::sleep_for(100ms);
    }
    EXPECT_LT(ResidentMegabytes() - before, 32) << "freed " << freed - before << " MB";
    for (const auto& blocks : kept)
        for (void* block : blocks) std::free(block);
}

}  // namespace
}  // namespace tarnwick::floods
