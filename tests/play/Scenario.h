#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "drive/Driver.h"
#include "game/core/content/SkillsList.h"
#include "game/core/player/Player.h"

namespace tarnwick {

struct CloudVariables;
struct GameContent;

// The whole game on a simulated phone, against the real service. docs/testing.md shows how a scenario reads.
class Scenario : public testing::Test {
protected:
    using Skills = SkillsList::Skills;

    static constexpr double kMinute = DateTime::kSecondsPerMinute;
    static constexpr double kHour = DateTime::kSecondsPerHour;
    static constexpr double kDay = DateTime::kSecondsPerDay;

    Scenario();
    ~Scenario() override;

    // Setting up, before Start
    // The clock, seed and screen; read when the phone is first needed.
    Driver::Options options;
    // A hero who has a look and has finished the introduction. Without a save time, it was saved just now.
    Player record;
    void Give(const std::string& itemName, double count);
    void SetLevel(Skills skill, double level);
    void SetHeroLevel(double level);

    // Starting. Each runs until the start-up has ended or waits for the player.
    // As a guest whose save is `record`.
    void Start();
    // As a guest whose save is this text.
    void StartWithDocument(const std::string& document);
    // As the late-game player of the fixtures, with the report of the time away closed.
    void StartLateGame();
    // With whatever the device and the backend hold: a fresh installation, unless the scenario has seen to more.
    void Launch() { Restart(); }
    void Restart(double seconds = 0);
    void Kill(double seconds = 0);
    void Away(double seconds);
    // Lets a chain of backend replies run out.
    void Settle();

    // Playing. A target is a text on show, or "#" and a widget's id or path; one that cannot be reached throws.
    void Tap(const std::string& target) { Phone().Hand().Tap(target); }
    // All in one frame, each aimed at as `Tap` aims.
    void Taps(const std::vector<std::string>& targets) { Phone().Hand().Taps(targets); }
    void Hold(const std::string& target, double seconds) { Phone().Hand().Hold(target, seconds); }
    void Type(const std::string& target, const std::string& text) { Phone().Hand().Type(target, text); }
    void Back() { Phone().Hand().Back(); }
    void Wait(double seconds) { Phone().Wait(seconds); }
    // Runs frame by frame until the text is on show, for at most that long; else fails with what was on show.
    testing::AssertionResult WaitFor(const std::string& text, double seconds = kMinute);

    // Looking. A failed expectation on these lists what was on the screen.
    std::vector<std::string> Texts() { return Phone().Hand().Texts(); }
    testing::AssertionResult Shows(const std::string& text);
    testing::AssertionResult ShowsPart(const std::string& part);
    testing::AssertionResult CanTap(const std::string& target);
    // The loading overlay is gone.
    testing::AssertionResult IsPlaying();
    // Expects the message, and taps it away.
    void Dismiss(const std::string& message, const std::string& button = "Okay");

    const Player& Live() { return Phone().LivePlayer(); }
    double Count(const std::string& itemName) { return Live().inventory.Get(Id(itemName)); }
    // The record that the backend holds; throws when there is none.
    Player Saved(const std::string& key = "SaveData");
    std::string Id(const std::string& itemName);
    // The simulated clock, that many seconds on, as a stored date.
    std::string TimeText(double secondsFromNow = 0);

    // The world around the game
    // The network, the device's services, the clocks and screenshots.
    Driver& Phone();
    server::Operator Operator() { return Phone().Operator(); }
    // The master id of the account that is played.
    std::string AccountId() { return Phone().AccountId(); }
    // Publishes the shipped remote values with a change.
    void SetCloudVariables(const std::function<void(CloudVariables&)>& change);

private:
    testing::AssertionResult Report(bool holds);

    // Answers for item names until the game has loaded its own.
    std::unique_ptr<GameContent> setUpContent;
    std::unique_ptr<Driver> driver;
};

}  // namespace tarnwick
