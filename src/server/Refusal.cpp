/*
 * Checks text and throws an InvalidParams refusal when it does not fit; RequireName adds to
 * RequireText's checks that the text is not blank and has no line break or tab.
 */
#include "server/Refusal.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/Strings.h"

namespace tarnwick::server {

void RequireName(std::string_view text, size_t longest, std::string_view what) {
    RequireText(text, longest, what);
    RequireValid(!Trim(text).empty(), fmt::format("{} is empty.", what));
    RequireValid(text.find_first_of("\n\t") == text.npos, fmt::format("{} must be one line.", what));
}

void RequireText(std::string_view text, size_t longest, std::string_view what) {
    // Taken as unsigned, since a signed char would make the bytes of UTF-8 letters negative and so
    // less than ' '.
    const auto isControl = [](unsigned char byte) {
        return (byte < ' ' && byte != '\n' && byte != '\t') || byte == 0x7F;
    };
    RequireValid(CountCharacters(text) <= longest, fmt::format("{} is longer than {} characters.", what, longest));
    RequireValid(std::ranges::none_of(text, isControl), fmt::format("{} holds a control character.", what));
}

}  // namespace tarnwick::server
