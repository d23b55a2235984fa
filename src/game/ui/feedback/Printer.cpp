#include "game/ui/feedback/Printer.h"

#include <fmt/core.h>

#include <cstdlib>

namespace tarnwick::Printer {
namespace {

void Write(std::string_view level, std::string_view text) {
    static const bool enabled = std::getenv("TARNWICK_LOG") != nullptr;
    if (enabled) fmt::print(stderr, "{}: {}\n", level, text);
}

}  // namespace

void Print(std::string_view text) { Write("info", text); }
void Warning(std::string_view text) { Write("warning", text); }
void Error(std::string_view text) { Write("error", text); }

}  // namespace tarnwick::Printer
