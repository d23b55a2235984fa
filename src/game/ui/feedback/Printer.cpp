/*
 * Puts each line, marked with its level, at the front of a bounded buffer in memory and echoes it
 * if logging is enabled. The buffer fills either way, so RecentLines has text even when nothing is
 * printed.
 */
#include "game/ui/feedback/Printer.h"

#include <fmt/core.h>

#include <cstdlib>
#include <deque>

namespace tarnwick::Printer {
namespace {

constexpr size_t kRememberedLines = 40;

std::deque<std::string> recent;

void Write(std::string_view level, std::string_view text) {
    // The environment is read once, at the first line written.
    static const bool enabled = std::getenv("TARNWICK_LOG") != nullptr;
    recent.push_front(fmt::format("{}: {}\n", level, text));
    if (enabled) fmt::print(stderr, "{}", recent.front());
    if (recent.size() > kRememberedLines) recent.pop_back();
}

}  // namespace

void Print(std::string_view text) { Write("info", text); }
void Warning(std::string_view text) { Write("warning", text); }
void Error(std::string_view text) { Write("error", text); }

std::string RecentLines() {
    std::string text;
    for (const std::string& line : recent) text += line;
    return text;
}

}  // namespace tarnwick::Printer
