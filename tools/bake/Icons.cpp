/*
 * Searches the project's texts for icon names and composes one sprite for each distinct name.
 * MentionedNames gathers the names, Shapes takes each icon's body from the JSON set, and
 * ComposeIcons wraps it in the style. Unknown names are collected first and reported together in a
 * single exception.
 */
#include "bake/Icons.h"

#include <fmt/core.h>

#include <map>
#include <nlohmann/json.hpp>

#include "bake/Files.h"

namespace tarnwick::bake {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPrefix = "Icons/";
constexpr std::string_view kNameLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_";
constexpr const char* kIconSet = "node_modules/@iconify-json/game-icons/icons.json";

// The set draws on 512 by 512; the margin makes room for the outline.
constexpr std::string_view kStyle = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-20 -20 552 552">
<linearGradient id="light" gradientUnits="userSpaceOnUse" x1="180" y1="60" x2="330" y2="500">
<stop stop-color="#fff"/><stop offset=".45" stop-color="#f2f2f4"/><stop offset="1" stop-color="#b4b2be"/></linearGradient>
<g fill="{0}" stroke="{0}" stroke-width="40" stroke-linejoin="round">{1}</g><g fill="url(#light)">{1}</g></svg>)svg";

// Each name with the first file that mentions it.
std::map<std::string, fs::path> MentionedNames(const fs::path& project) {
    const std::map<std::string, std::vector<std::string>> places = {
        {"assets", {".toml", ".xml"}}, {"src", {".h", ".cpp"}}, {"tests", {".xml"}}};
    std::map<std::string, fs::path> names;
    for (const auto& [folder, extensions] : places) {
        for (const fs::path& file : FilesBelow(project / folder, extensions)) {
            const std::string text = ReadFile(file);
            for (size_t at = text.find(kPrefix); at != std::string::npos; at = text.find(kPrefix, at)) {
                at += kPrefix.size();
                // "Icons/sword.png" gives "sword". When the name runs to the end of the text, the
                // search returns npos and the length is merely too large, so substr takes the
                // rest.
                const std::string name = text.substr(at, text.find_first_not_of(kNameLetters, at) - at);
                // A bare prefix with no name after it is skipped. As emplace keeps the existing
                // entry and folders and files come in sorted order, a name used in both assets and
                // src is reported in assets.
                if (!name.empty()) names.emplace(name, file);
            }
        }
    }
    return names;
}

// The icon's shapes without a colour of their own; empty when the set has no such icon.
std::string Shapes(const nlohmann::json& set, const std::string& name) {
    // An alias is followed for one step: its parent is looked up among the icons themselves.
    const bool alias = set.contains("aliases") && set["aliases"].contains(name);
    const auto icon = set.at("icons").find(alias ? set["aliases"][name].at("parent").get<std::string>() : name);
    if (icon == set.at("icons").end()) return {};
    std::string shapes = icon->at("body");
    constexpr std::string_view kOwnFill = R"( fill="currentColor")";
    // A fill on the shape itself would override the one it inherits from the groups in the style.
    // The search goes on from the place of the cut.
    for (size_t at = 0; (at = shapes.find(kOwnFill, at)) != std::string::npos;) shapes.erase(at, kOwnFill.size());
    return shapes;
}

}  // namespace

std::vector<Sprite> ComposeIcons(const fs::path& project) {
    std::vector<Sprite> sprites;
    const auto names = MentionedNames(project);
    // Returns before the set is read, so a project that names no icons does not need it installed.
    if (names.empty()) return sprites;

    const auto set = nlohmann::json::parse(ReadFile(project / kIconSet));
    std::string unknown;
    for (const auto& [name, file] : names) {
        const std::string shapes = Shapes(set, name);
        if (shapes.empty()) unknown += fmt::format("\n{}: error: the set has no icon \"{}\"", file.string(), name);
        // The shapes go in twice, as a thick ink outline and as the lit form on top. Half of the
        // 40 wide stroke falls outside the shape, which matches the margin of 20.
        sprites.push_back({{fmt::format(kStyle, kInk, shapes), kIconPixels, kIconPixels, Finish::InkHoles},
                           kIconDensity,
                           {{std::string(kPrefix) + name}}});
    }
    if (!unknown.empty()) throw std::runtime_error("unknown icons" + unknown);
    return sprites;
}

}  // namespace tarnwick::bake
