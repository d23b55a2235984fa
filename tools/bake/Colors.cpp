/*
 * Resolves colour names against a palette, lays a list of colours over a palette, and blends two
 * colours. Only the blend reads colours as numbers; the other two functions pass them on as plain
 * text.
 */
#include "bake/Colors.h"

#include <fmt/core.h>

#include <array>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace tarnwick::bake {
namespace {

std::array<int, 3> Channels(const std::string& color) {
    const bool brief = color.size() == 4;
    if ((!brief && color.size() != 7) || color[0] != '#' ||
        color.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) {
        throw std::runtime_error(fmt::format("\"{}\" is not a colour", color));
    }
    std::array<int, 3> channels{};
    for (size_t i = 0; i < channels.size(); ++i) {
        // A short colour repeats each digit, so "#fa0" gives ff, aa and 00, the same as "#ffaa00".
        channels[i] = std::stoi(brief ? std::string(2, color[1 + i]) : color.substr(1 + 2 * i, 2), nullptr, 16);
    }
    return channels;
}

}  // namespace

std::string ResolveColor(const std::string& text, const Palette& palette) {
    if (!text.starts_with('$')) return text;
    const auto found = palette.find(text.substr(1));
    if (found == palette.end()) throw std::runtime_error("no colour " + text);
    return found->second;
}

Palette WithColors(const Palette& palette, const std::string& list) {
    Palette result = palette;
    std::istringstream words(list);
    for (std::string word; words >> word;) {
        const size_t equals = word.find('=');
        if (equals == std::string::npos) throw std::runtime_error(fmt::format("\"{}\" is not name=colour", word));
        // Names resolve in the palette passed in, not in the result, so "a=$b b=#fff" gives a the
        // outer b. Of two entries with one name, the later wins.
        result[word.substr(0, equals)] = ResolveColor(word.substr(equals + 1), palette);
    }
    return result;
}

std::string MixColors(const std::string& from, const std::string& to, double share) {
    const auto start = Channels(from);
    const auto end = Channels(to);
    std::string mixed = "#";
    for (size_t i = 0; i < start.size(); ++i) {
        // Halfway from 00 to ff is 127.5, which rounds to 128 and prints as 80.
        mixed += fmt::format("{:02x}", std::lround(start[i] + (end[i] - start[i]) * share));
    }
    return mixed;
}

}  // namespace tarnwick::bake
