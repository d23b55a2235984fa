/*
 * Turns one JSON array into a call on the driver, and the outcome into one JSON object. AnswerLine
 * parses the line into Words; Run then looks the first element up among the questions, whose JSON
 * becomes the answer's value, and after that among the actions, which answer null. A
 * std::runtime_error thrown on the way, DriveError included, becomes an answer with ok false, so
 * the session can go on with the next line.
 */
#include "drive/Commands.h"

#include <fmt/core.h>

#include <cmath>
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
    // The elements stay raw JSON until a command asks for one as a text or a number, so a line can
    // mix types: ["hold","#okayButton",1.5] is read with Text(1) and Seconds(2).
    explicit Words(const std::string& line) : elements(FromJson<std::vector<RawJson>>(line)) {}

    std::string Text(size_t index) const { return FromJson<std::string>(At(index)); }

    double Seconds(size_t index) const {
        const double seconds = FromJson<double>(At(index));
        if (seconds < 0) throw DriveError("seconds cannot be negative");
        return seconds;
    }

    // Lets a command leave its seconds out: ["restart"] has one element, so index 1 is past the
    // end and gives 0, while ["restart",5] gives 5.
    double SecondsOrNone(size_t index) const { return index < elements.size() ? Seconds(index) : 0; }

    // The texts from that index to the end.
    std::vector<std::string> TextsFrom(size_t index) const {
        std::vector<std::string> texts;
        for (size_t each = index; each < elements.size(); ++each) texts.push_back(Text(each));
        return texts;
    }

private:
    // Too few elements throw here, but surplus ones are not looked at: ["back",1] works as
    // ["back"].
    const std::string& At(size_t index) const {
        if (index >= elements.size()) throw DriveError("the line is too short");
        return elements[index].text;
    }

    std::vector<RawJson> elements;
};

void SetNetwork(Driver& driver, const Words& words) {
    const std::string state = words.Text(1);
    // Checked here because Driver::SetNetwork itself also works without a running game, and would
    // answer as if the command had mattered.
    if (driver.HasQuit()) throw DriveError("quit");
    if (state != "up" && state != "down") throw DriveError("the network is either \"up\" or \"down\"");
    driver.SetNetwork(state == "up");
}

// A control as the `controls` line gives it: where it lies as x, y, width and height, in the screen's units.
struct ControlLine {
    std::string path;
    std::string text;
    std::vector<double> rect;

    JSON_FIELDS(path, text, rect)
};

std::string Controls(Driver& driver, const Words&) {
    // Rounds to a tenth of a unit: 12.34 becomes 123.4, then 123, then 12.3.
    const auto unit = [](float value) { return std::round(value * 10) / 10; };
    std::vector<ControlLine> lines;
    for (const Puppet::ControlInfo& control : driver.Hand().Controls()) {
        const Rect& rect = control.rect;
        lines.push_back(
            {control.path, control.text, {unit(rect.x), unit(rect.y), unit(rect.width), unit(rect.height)}});
    }
    return ToJson(lines);
}

std::string Stored(Driver& driver, const Words& words) {
    const std::optional<std::string> text = driver.Stored(words.Text(1));
    // No stored value gives a bare null, which keeps it apart from an empty text, given as a
    // quoted empty string.
    return text ? ToJson(*text) : "null";
}

const std::map<std::string, void (*)(Driver&, const Words&)> kActions = {
    {"wait", [](Driver& driver, const Words& words) { driver.Wait(words.Seconds(1)); }},
    {"away", [](Driver& driver, const Words& words) { driver.Away(words.Seconds(1)); }},
    {"restart", [](Driver& driver, const Words& words) { driver.Restart(words.SecondsOrNone(1)); }},
    {"kill", [](Driver& driver, const Words& words) { driver.Kill(words.SecondsOrNone(1)); }},
    {"tap", [](Driver& driver, const Words& words) { driver.Hand().Tap(words.Text(1)); }},
    {"taps", [](Driver& driver, const Words& words) { driver.Hand().Taps(words.TextsFrom(1)); }},
    {"hold", [](Driver& driver, const Words& words) { driver.Hand().Hold(words.Text(1), words.Seconds(2)); }},
    {"type", [](Driver& driver, const Words& words) { driver.Hand().Type(words.Text(1), words.Text(2)); }},
    {"back", [](Driver& driver, const Words&) { driver.Hand().Back(); }},
    {"shot", [](Driver& driver, const Words& words) { driver.Shot(words.Text(1)); }},
    {"net", SetNetwork},
};

// Each gives JSON.
const std::map<std::string, std::string (*)(Driver&, const Words&)> kQuestions = {
    {"texts", [](Driver& driver, const Words&) { return ToJson(driver.Hand().Texts()); }},
    {"controls", Controls},
    {"player", [](Driver& driver, const Words&) { return WritePlayer(driver.LivePlayer()); }},
    {"item", [](Driver& driver, const Words& words) { return ToJson(driver.ItemId(words.Text(1))); }},
    {"stored", Stored},
};

std::string Run(Driver& driver, const Words& words) {
    const std::string name = words.Text(0);
    // Questions come first, so a name that stood in both tables would run the question.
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
        // Doubled braces are fmt's escape for single ones. Run's result goes in unquoted because
        // it is JSON already: an action gives {"ok":true,"value":null}.
        return fmt::format(R"({{"ok":true,"value":{}}})", Run(driver, Words(line)));
    } catch (const std::runtime_error& error) {
        // ToJson quotes the message and escapes the quotation marks that many of the errors
        // contain.
        return fmt::format(R"({{"ok":false,"error":{}}})", ToJson(std::string(error.what())));
    }
}

}  // namespace tarnwick
