#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

std::string_view Trim(std::string_view text);

// Changes the letters A to Z only.
std::string ToLower(std::string_view text);

// The pieces between the separators, empty ones included.
std::vector<std::string> Split(std::string_view text, char separator);

// The runs of text between blanks.
std::vector<std::string> Words(std::string_view text);

// Reads the UTF-8 character at `position` and steps past it. A broken sequence reads as U+FFFD.
char32_t NextCharacter(std::string_view text, size_t& position);

size_t CountCharacters(std::string_view text);

template <class Range, class Value>
bool Contains(const Range& range, const Value& value) {
    for (const auto& element : range) {
        if (element == value) return true;
    }
    return false;
}

}  // namespace tarnwick
