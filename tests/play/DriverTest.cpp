#include "drive/Commands.h"
#include "play/Scenario.h"
#include "server/HttpServer.h"

namespace tarnwick {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

class DriverLines : public Scenario {
protected:
    std::string Answer(const std::string& line) { return AnswerLine(Phone(), line); }
};

TEST_F(DriverLines, EveryLineIsAnswered) {
    Start();
    EXPECT_EQ(Answer(R"(["wait", 0.1])"), R"({"ok":true,"value":null})");
    EXPECT_EQ(Answer(R"(["item", "Platinum"])"), R"({"ok":true,"value":"1"})");
    EXPECT_EQ(Answer(R"(["stored", "Nothing"])"), R"({"ok":true,"value":null})");
    EXPECT_THAT(Answer(R"(["player"])"), StartsWith(R"({"ok":true,"value":{"username":"Player",)"));
    for (const char* line : {"wait 1", "[]", R"(["dance"])", R"(["wait"])", R"(["wait", "long"])", R"(["wait", -1])",
                             R"(["net", "sideways"])", R"(["item", "Nothing"])", R"(["tap", "Nothing"])"}) {
        EXPECT_THAT(Answer(line), StartsWith(R"({"ok":false,"error":")")) << line;
    }
}

TEST_F(DriverLines, AGameThatHasQuitCanOnlyBeInspectedOrStartedAgain) {
    Start();
    Back();
    Tap("Yes");
    for (const char* line : {R"(["wait", 1])", R"(["texts"])", R"(["player"])", R"(["net", "up"])", R"(["away", 1])"}) {
        EXPECT_EQ(Answer(line), R"({"ok":false,"error":"quit"})") << line;
    }
    EXPECT_THAT(Answer(R"(["stored", "SaveData"])"), HasSubstr("introductionFinished"));
    Answer(R"(["restart", 5])");
    Settle();
    EXPECT_TRUE(IsPlaying());
}

TEST(Driver, ARunRepeatsExactlyWithItsSeed) {
    const auto play = [](uint64_t seed) {
        Driver driver({.host = {.seed = seed}});
        driver.InstallSave(
            R"({"introductionFinished":true,"createdCharacter":true,"dailyCycle":"01/01/2025 00:00:00"})");
        driver.Launch();
        driver.Wait(1);
        driver.Away(3600);
        driver.Wait(1);
        return WritePlayer(driver.LivePlayer());
    };
    EXPECT_EQ(play(1), play(1));
    EXPECT_NE(play(1), play(2));
}

TEST(Driver, PlaysOnAServer) {
    const TemporaryFolder folder;
    server::Service service(folder.Path() + "/server.db", {});
    server::HttpServer server(service, {});
    Driver driver({.serverUrl = server.Url()});
    driver.InstallSave(R"({"introductionFinished":true,"createdCharacter":true,"foodEaten":7})");
    driver.Launch();
    driver.Wait(0.5);
    driver.Close();

    const Player saved = ReadPlayer(driver.Stored("SaveData").value()).value();
    EXPECT_EQ(saved.foodEaten, 7);
    EXPECT_EQ(saved.deviceId, driver.GetDevice().identity.Fingerprint());
}

}  // namespace
}  // namespace tarnwick
