#pragma once

#include <string>
#include <string_view>

// Every diagnostic line of the game goes through here. Nothing is written unless the environment variable TARNWICK_LOG
// is set, which sends the lines to standard error.
namespace tarnwick::Printer {

void Print(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);

// The latest lines, newest first, for the tester console.
std::string RecentLines();

}  // namespace tarnwick::Printer
