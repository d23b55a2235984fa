/*
 * Tests the driver from outside: a line of JSON goes in, and one line with either a value or an
 * error comes back. DriverLines sends its lines to the scenario's own game, so their effect can be
 * checked on the screen and in live objects. The later tests build a Driver of their own, to
 * compare whole runs by seed and to play against a real server in the same process.
 */
#include <nlohmann/json.hpp>

#include "drive/Commands.h"
#include "engine/widgets/Widgets.h"
#include "game/ui/windows/MainWindow.h"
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
    // A missing stored key is a valid answer of null, whereas asking for an unknown item is an
    // error, as the list below shows.
    EXPECT_EQ(Answer(R"(["stored", "Nothing"])"), R"({"ok":true,"value":null})");
    EXPECT_THAT(Answer(R"(["player"])"), StartsWith(R"({"ok":true,"value":{"username":"Player",)"));
    // Covers text that is not JSON, an empty command, an unknown one, and arguments that are
    // missing, of the wrong type or out of range. Each must come back as an error line instead of
    // ending the session.
    for (const char* line : {"wait 1", "[]", R"(["dance"])", R"(["wait"])", R"(["wait", "long"])", R"(["wait", -1])",
                             R"(["net", "sideways"])", R"(["item", "Nothing"])", R"(["tap", "Nothing"])", R"(["taps"])",
                             R"(["taps", "#settingsButton", 5])"}) {
        EXPECT_THAT(Answer(line), StartsWith(R"({"ok":false,"error":")")) << line;
    }
}

// Both taps land in the frame in which they are aimed, or none does.
TEST_F(DriverLines, TapsInOneFrameAimAtEveryTargetFirst) {
    Start();
    // The first target exists, yet it must stay untouched because the second cannot be found.
    EXPECT_THAT(Answer(R"(["taps", "#settingsButton", "Nothing"])"), HasSubstr(R"("Nothing\" is not on show")"));
    EXPECT_FALSE(Shows("Settings"));
    EXPECT_EQ(Answer(R"(["taps", "#heroTab", "#settingsButton"])"), R"({"ok":true,"value":null})");
    EXPECT_TRUE(Shows("Settings"));
    // Settings being open proves the second tap; the pane proves that the first one landed as
    // well.
    EXPECT_EQ(MainWindow::instance->OpenPane(), MainWindow::kHero);
}

// Each control comes with where it lies, so that a screen can be measured from outside.
TEST_F(DriverLines, ControlsTellWhereTheyLie) {
    Start();
    const auto controls = nlohmann::json::parse(Answer(R"(["controls"])"))["value"];
    const Rect cog = SceneRoot().Widget<Object>("settingsButton").ScreenRect();
    int found = 0;
    for (const auto& control : controls) {
        ASSERT_EQ(control["rect"].size(), 4u) << control.dump();
        EXPECT_GT(control["rect"][2].get<double>(), 0) << control.dump();
        if (control["path"].get<std::string>().ends_with("settingsButton")) {
            ++found;
            const float expected[] = {cog.x, cog.y, cog.width, cog.height};
            // The small tolerance leaves room for rounding in the printed numbers.
            for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(control["rect"][i].get<double>(), expected[i], 0.05) << i;
        }
    }
    // Without this count the comparison above could be skipped unnoticed, should no path match.
    EXPECT_EQ(found, 1);
}

TEST_F(DriverLines, AGameThatHasQuitCanOnlyBeInspectedOrStartedAgain) {
    Start();
    Back();
    Tap("Yes");
    for (const char* line : {R"(["wait", 1])", R"(["texts"])", R"(["player"])", R"(["net", "up"])", R"(["away", 1])"}) {
        EXPECT_EQ(Answer(line), R"({"ok":false,"error":"quit"})") << line;
    }
    // Storage can still be read after quitting, unlike the live player and the texts.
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
        // The written record stands for the whole run, so a difference in any field it holds shows
        // up.
        return WritePlayer(driver.LivePlayer());
    };
    EXPECT_EQ(play(1), play(1));
    // Different seeds must differ, or the check above could pass on a record that chance never
    // touches.
    EXPECT_NE(play(1), play(2));
}

TEST(Driver, PlaysOnAServer) {
    // Locals are destroyed in reverse order, so the driver goes first, then the server, then the
    // service, and the folder with the database last.
    const TemporaryFolder folder;
    server::Service service(folder.Path() + "/server.db", {});
    server::HttpServer server(service, {});
    Driver driver({.serverUrl = server.Url()});
    driver.InstallSave(R"({"introductionFinished":true,"createdCharacter":true,"foodEaten":7})");
    driver.Launch();
    driver.Wait(0.5);
    driver.Close();

    const Player saved = ReadPlayer(driver.Stored("SaveData").value()).value();
    // The 7 marks the installed save, so finding it again shows that the game loaded that record
    // and stored it. The device id was not in it and has to be filled in during play.
    EXPECT_EQ(saved.foodEaten, 7);
    EXPECT_EQ(saved.deviceId, driver.GetDevice().identity.Fingerprint());
}

}  // namespace
}  // namespace tarnwick
