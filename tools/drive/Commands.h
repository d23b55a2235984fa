#pragma once

#include <string>

namespace tarnwick {

class Driver;

// Carries out one line of the driver's language, a JSON array, and gives the line that answers it.
std::string AnswerLine(Driver& driver, const std::string& line);

}  // namespace tarnwick
