/*
 * Fills in service options from the asset files, and reads them just for the settings that the
 * caller has left empty.
 */
#include "server/ShippedContent.h"

#include <toml++/toml.h>

#include <filesystem>
#include <stdexcept>

#include "base/Files.h"

namespace tarnwick::server {
namespace {

void ReadGuildTalents(const std::string& file, std::map<int, GuildTalentRule>& rules) {
    const toml::table root = toml::parse_file(file);
    const toml::array* talents = root["talent"].as_array();
    if (!talents) return;
    for (const toml::node& talent : *talents) {
        const std::optional<int> id = talent.at_path("id").value<int>();
        const std::optional<int> maxRank = talent.at_path("maxRank").value<int>();
        // A value of the wrong type reads as absent. Id 0 is accepted and -1 is not.
        if (!id || *id < 0 || !maxRank) throw std::runtime_error(file + ": a talent needs an 'id' and a 'maxRank'");
        // Ids have to be unique across the files: a later entry replaces an earlier one, and the
        // order in which the folder is listed is unspecified. A talent without requiredPoints gets
        // 0.
        rules[*id] = {*maxRank, talent.at_path("requiredPoints").value_or(0)};
    }
}

std::map<int, GuildTalentRule> ShippedGuildTalents() {
    std::map<int, GuildTalentRule> rules;
    for (const auto& file : std::filesystem::directory_iterator(AssetPath("content/GuildTalents"))) {
        if (file.path().extension() == ".toml") ReadGuildTalents(file.path(), rules);
    }
    return rules;
}

}  // namespace

std::string DefaultCloudVariables() {
    const std::string path = AssetPath("content/CloudVariables.json");
    const auto text = ReadFile(path);
    if (!text) throw std::runtime_error("Cannot read " + path);
    return *text;
}

ServiceOptions WithShippedContent(ServiceOptions options) {
    // The two settings are decided separately, so options with cloudVariables but no guildTalents
    // have just the talent files read.
    if (options.cloudVariables.empty()) options.cloudVariables = DefaultCloudVariables();
    if (options.guildTalents.empty()) options.guildTalents = ShippedGuildTalents();
    return options;
}

}  // namespace tarnwick::server
