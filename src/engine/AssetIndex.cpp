/*
 * Reads an asset folder's index into rows of text fields and checks the width of each, so that
 * callers can use column numbers without a check of their own.
 */
#include "engine/AssetIndex.h"

#include <stdexcept>

#include "base/Files.h"
#include "base/Strings.h"

namespace tarnwick {

std::vector<std::vector<std::string>> ReadAssetIndex(std::string_view folder, size_t columns) {
    const std::string path = AssetPath(folder) + "/index.tsv";
    const auto text = ReadFile(path);
    if (!text) throw std::runtime_error("Cannot read " + path + ". Run scripts/build.");

    std::vector<std::vector<std::string>> rows;
    for (const std::string& line : Split(*text, '\n')) {
        // A blank line counts as no row, not as a broken one.
        if (line.empty()) continue;
        rows.push_back(Split(line, '\t'));
        if (rows.back().size() != columns) throw std::runtime_error(path + " has a broken line: " + line);
    }
    return rows;
}

}  // namespace tarnwick
