/*
 * Plays the game without a window from the command line. The options are parsed into
 * Driver::Options, a save is installed if one was named, and the app is launched; standard input
 * is then answered line by line until it ends, which closes the app. Failures outside a command's
 * own answer go to standard error with a failing exit code.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "base/Numbers.h"
#include "base/Strings.h"
#include "drive/Commands.h"
#include "drive/Driver.h"

namespace tarnwick {
namespace {

constexpr int kLargestSide = 8192;

DateTime ParseNow(const std::string& text) {
    const std::optional<DateTime> now = DateTime::Parse(text);
    // Thrown inside the option's callback, so CLI11_PARSE reports it as a usage error.
    if (!now) throw CLI::ValidationError("--now", "expected \"MM/dd/yyyy HH:mm:ss\"");
    return *now;
}

Vec2 ParseSize(const std::string& text) {
    const std::vector<std::string> sides = Split(text, 'x');
    const auto side = [&](size_t index) {
        // Anything but two whole numbers becomes 0, which the range check turns down: 400x800
        // passes, 400 alone gives 0, and 400x9000 fails on its second side.
        const int pixels = sides.size() == 2 ? ParseInt(sides[index]).value_or(0) : 0;
        if (pixels < 1 || pixels > kLargestSide) throw CLI::ValidationError("--size", "expected pixels, as in 400x800");
        return static_cast<float>(pixels);
    };
    return {side(0), side(1)};
}

void Drive(Driver::Options options, const std::string& saveFile) {
    Driver driver(std::move(options));
    if (!saveFile.empty()) {
        const std::optional<std::string> document = ReadFile(saveFile);
        if (!document) throw DriveError("cannot read " + saveFile);
        // The save has to be stored before Launch, so that the app finds it from its first frame.
        driver.InstallSave(*document);
    }
    driver.Launch();
    for (std::string line; std::getline(std::cin, line);) {
        // Blank lines get no answer. std::endl flushes, so that a program on the other end of a
        // pipe can wait for one answer before it sends the next line.
        if (!Trim(line).empty()) std::cout << AnswerLine(driver, line) << std::endl;
    }
    driver.Close();
}

}  // namespace
}  // namespace tarnwick

int main(int argc, char** argv) {
    using namespace tarnwick;
    Driver::Options options;
    std::string saveFile;
    CLI::App command("Tarnwick without a window, driven by one JSON array on each line of standard input");
    command.add_option("--data", options.dataFolder,
                       "The device's and the embedded backend's files; temporary by default");
    command.add_option("--server", options.serverUrl, "Play on this server instead of the embedded backend");
    command.add_option("--save", saveFile, "Sign in as a guest whose save is this file");
    command.add_option_function<std::string>(
        "--now", [&](const std::string& text) { options.host.now = ParseNow(text); }, "The simulated clock, in UTC");
    command.add_option("--seed", options.host.seed, "The seed of the random source");
    command.add_option_function<std::string>(
        "--size", [&](const std::string& text) { options.host.pixels = ParseSize(text); }, "The screen in pixels, WxH");
    // The lower bound matters because RunFrames divides by this number.
    command.add_option("--fps", options.framesPerSecond, "Frames in a simulated second")->check(CLI::Range(1, 1000));
    // Returns from main on a bad option or --help, before a driver is built.
    CLI11_PARSE(command, argc, argv);

    try {
        Drive(std::move(options), saveFile);
    } catch (const std::exception& error) {
        std::cerr << "tarnwick-drive: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
