#include "drive/Commands.h"

#include <fmt/core.h>

#include <map>
#include <vector>

#include "base/Json.h"
#include "drive/Driver.h"
#include "game/core/player/Player.h"

namespace tarnwick {
namespace {

// The elements of a line, the command's name first.
class Words {
public:
    explicit Words(const std::string& line) : elements(FromJson<std::vector<RawJson>>(line)) {}

    std::string Text(size_t index) const { return FromJson<std::string>(At(index)); }

    double Seconds(size_t index) const {
        const double seconds = FromJson<double>(At(index));
        if (seconds < 0) throw DriveError("seconds cannot be negative");
        return seconds;
    }

    double SecondsOrNone(size_t index) const { return index < elements.size() ? Seconds(index) : 0; }

private:
    const std::string& At(size_t index) const {
        if (index >= elements.size()) throw DriveError("the line is too short");
        return elements[index].text;
    }

    std::vector<RawJson> elements;
};

void SetNetwork(Driver& driver, const Words& words) {
    const std::string state = words.Text(1);
    if (driver.HasQuit()) throw DriveError("quit");
    if (state != "up" && state != "down") throw DriveError("the network is either \"up\" or \"down\"");
    driver.SetNetwork(state == "up");
}

std::string Stored(Driver& driver, const Words& words) {
    const std::optional<std::string> text = driver.Stored(words.Text(1));
    return text ? ToJson(*text) : "null";
}

const std::map<std::string, void (*)(Driver&, const Words&)> kActions = {
    {"wait", [](Driver& driver, const Words& words) { driver.Wait(words.Seconds(1)); }},
    {"away", [](Driver& driver, const Words& words) { driver.Away(words.Seconds(1)); }},
    {"restart", [](Driver& driver, const Words& words) { driver.Restart(words.SecondsOrNone(1)); }},
    {"kill", [](Driver& driver, const Words& words) { driver.Kill(words.SecondsOrNone(1)); }},
    {"tap", [](Driver& driver, const Words& words) { driver.Hand().Tap(words.Text(1)); }},
    {"hold", [](Driver& driver, const Words& words) { driver.Hand().Hold(words.Text(1), words.Seconds(2)); }},
    {"type", [](Driver& driver, const Words& words) { driver.Hand().Type(words.Text(1), words.Text(2)); }},
    {"back", [](Driver& driver, const Words&) { driver.Hand().Back(); }},
    {"shot", [](Driver& driver, const Words& words) { driver.Shot(words.Text(1)); }},
    {"net", SetNetwork},
};

// Each gives JSON.
const std::map<std::string, std::string (*)(Driver&, const Words&)> kQuestions = {
    {"texts", [](Driver& driver, const Words&) { return ToJson(driver.Hand().Texts()); }},
    {"controls", [](Driver& driver, const Words&) { return ToJson(driver.Hand().Controls()); }},
    {"player", [](Driver& driver, const Words&) { return WritePlayer(driver.LivePlayer()); }},
    {"item", [](Driver& driver, const Words& words) { return ToJson(driver.ItemId(words.Text(1))); }},
    {"stored", Stored},
};

std::string Run(Driver& driver, const Words& words) {
    const std::string name = words.Text(0);
    if (const auto question = kQuestions.find(name); question != kQuestions.end())
        return question->second(driver, words);
    const auto action = kActions.find(name);
    if (action == kActions.end()) throw DriveError("unknown command: " + name);
    action->second(driver, words);
    return "null";
}

}  // namespace

std::string AnswerLine(Driver& driver, const std::string& line) {
    try {
        return fmt::format(R"({{"ok":true,"value":{}}})", Run(driver, Words(line)));
    } catch (const std::runtime_error& error) {
        return fmt::format(R"({{"ok":false,"error":{}}})", ToJson(std::string(error.what())));
    }
}

}  // namespace tarnwick
